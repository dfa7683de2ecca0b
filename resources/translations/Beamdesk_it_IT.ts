<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Avviso: questo programma è protetto dalle leggi sul diritto d&apos;autore e dai trattati internazionali. La riproduzione o la distribuzione non autorizzata di questo programma, o di parte di esso, può comportare gravi sanzioni civili e penali e sarà perseguita nella misura massima consentita dalla legge.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>Modello supportato</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Impossibile mostrare le note di rilascio.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Regolazione angoli</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Sinistra H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Sinistra V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Destra H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Destra V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Linearità</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Cuscinetto</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Trapezio H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Trapezio V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Rapporto di proiezione</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Angolo di parete</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Modalità angoli</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Alto X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Alto Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Basso X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Basso Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Sinistra X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Sinistra Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Destra X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Destra Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Oscuramento</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vuoto</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Questo proiettore non supporta lo scaricamento del file DBF</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Questo proiettore non supporta lo scaricamento del file DBD_BIAS</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Il file DBF è danneggiato (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Questo proiettore non supporta l&apos;invio del file DBF</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Questo proiettore non supporta l&apos;invio del file DBD_BIAS</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Questo proiettore non può eliminare il file DBF (Gain).</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Questo proiettore non può eliminare il file DBF (Bias).</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Il proiettore ha rifiutato il file DBF (Gain).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Il proiettore non ha eliminato il file DBF (Gain).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Il file Blend Bias è vuoto.
Cancellare i dati Blend Bias sul PC?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Il proiettore ha rifiutato il file DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Il proiettore non ha accettato il file DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Il proiettore non ha eliminato il file DBF (Bias).</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Il contenuto Blend Gain è vuoto.
Cancellare i dati Blend Gain sul PC?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>Il file DBF ricevuto dal proiettore è danneggiato (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Il file Blend Bias è vuoto.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>Errore QTftp: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Timeout del comando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Il proiettore non ha risposto (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Attendere la scrittura.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Lettura completata.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Errore di programmazione.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Scrittura completata.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 non è un indirizzo di proiettore</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 non ha un indirizzo del servizio file (la sua ultima parte è 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>l&apos;indirizzo del servizio file di %1 sarebbe l&apos;indirizzo di broadcast %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>nessun nome file scelto</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>impossibile leggere il risultato di calibrazione %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 non ha chiuso l&apos;otturatore: ha rifiutato il comando o non ha risposto.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 non ha aperto l&apos;otturatore: ha rifiutato il comando o non ha risposto.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>Con esso non è stato acquisito nulla. Controllare il proiettore e la sua connessione di rete, quindi ripetere il passo.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Errore proiettore</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>La larghezza di fusione &quot;%1&quot; di %2 non è un numero</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 porta &quot;%2&quot; da %3 a %4, non a %5 (larghezza fusione %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Errori di fusione bordi</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>Ai proiettori non è stato inviato nulla. Scegliere una larghezza di fusione minore.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Usare proiettori dello stesso modello</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Errore layout</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Completare il layout</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Servono almeno due proiettori</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Errore di metodo</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Scegliere un metodo</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>I proiettori non supportano questa funzione</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Reimpostare prima il mosaico e aggiornare l&apos;uscita HDMI</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Le risoluzioni dei proiettori sono diverse</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Il proiettore è spento</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Deformazione libera non supportata</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Assistenza fotocamera</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Errore di trasferimento</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Errore di comando</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando sconosciuto</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vuoto</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Timeout del comando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Indietro </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Avanti      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Selezionare la funzione</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Allineamento schermo</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Corrispondenza immagine</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Deformazione + area di fusione</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Area di fusione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Applica risultato calibrazione</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Regolare automaticamente la geometria in base all&apos;area di destinazione della multiproiezione.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Regolare tinta, saturazione, guadagno e luminosità con l&apos;assistenza della fotocamera per ottenere colori uniformi nella multiproiezione.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Correggere automaticamente la geometria nell&apos;area fissa durante la sovrapposizione in multiproiezione.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Fotocamera  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Gruppo proiettori  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Uscita display  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Regione di interesse</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Tenere premuto = ripetizione automatica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>15 cm</source>
        <translation>15 cm</translation>
    </message>
    <message>
        <source>20 cm</source>
        <translation>20 cm</translation>
    </message>
    <message>
        <source>30 cm</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>40 cm</source>
        <translation>40 cm</translation>
    </message>
    <message>
        <source>50 cm</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>100 cm</source>
        <translation>100 cm</translation>
    </message>
    <message>
        <source>150 cm</source>
        <translation>150 cm</translation>
    </message>
    <message>
        <source>200 cm</source>
        <translation>200 cm</translation>
    </message>
    <message>
        <source>250 cm</source>
        <translation>250 cm</translation>
    </message>
    <message>
        <source>300 cm</source>
        <translation>300 cm</translation>
    </message>
    <message>
        <source>350 cm</source>
        <translation>350 cm</translation>
    </message>
    <message>
        <source>400 cm</source>
        <translation>400 cm</translation>
    </message>
    <message>
        <source>450 cm</source>
        <translation>450 cm</translation>
    </message>
    <message>
        <source>500 cm</source>
        <translation>500 cm</translation>
    </message>
    <message>
        <source>550 cm</source>
        <translation>550 cm</translation>
    </message>
    <message>
        <source>600 cm</source>
        <translation>600 cm</translation>
    </message>
    <message>
        <source>650 cm</source>
        <translation>650 cm</translation>
    </message>
    <message>
        <source>700 cm</source>
        <translation>700 cm</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>Soglia </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Soglia immagine</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Soglia raggio</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Margine cerchio</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Avvia la raccolta delle informazioni</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Annulla   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Modalità di regolazione</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Selezione nodo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Sinistra alto</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Destra alto</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Sinistra basso</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Destra basso</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Centro alto</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Centro basso</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Impostazioni area di fusione</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Schema geometria</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Schema colore puro</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Schema di prova </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Guadagno rosso</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Potenza luminosa </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Guadagno verde</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>5400K</source>
        <translation>5400K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
    <message>
        <source>7500K</source>
        <translation>7500K</translation>
    </message>
    <message>
        <source>9300K</source>
        <translation>9300K</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Guadagno blu</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Iniziale       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Controllo obiettivo proiett.  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Filtraggio fotocamera    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Regolazione fine    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errori di connessione di rete</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Controllare la voce seguente</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Connessione al proiettore.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Connessione di rete</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Cambiare la fotocamera</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Errore fotocamera - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Impostare una fotocamera utilizzabile</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Errore fotocamera - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Impostare una fotocamera disponibile</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Errore fotocamera</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Errori di connessione</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Controllare la connessione</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Errore layout</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Errore proiettore</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Fine </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Salva file mesh</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Errori di esportazione</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>La mesh di %1 non è stata esportata</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Errore cartella</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Impossibile creare la cartella di calibrazione</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Assegnare un proiettore a tutto il layout</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Errore display</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Selezionare correttamente il dispositivo di visualizzazione</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Errore funzione</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Selezionare una funzione da eseguire</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Selezionare una fotocamera disponibile</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Inserire più di un proiettore nel layout</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibrazione automatica</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Eseguire la calibrazione</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Tutte le impostazioni verranno ripristinate.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>I proiettori non supportano questa funzione.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Errore mosaico</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Ripristinare il mosaico; è possibile premere il pulsante Predefinito accanto all&apos;elenco delle funzioni</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Verificare che le impostazioni siano adatte alla calibrazione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Più di un&apos;uscita</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Non è la stessa uscita display</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Proiettore %1 di %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Verifica in corso, attendere.</translation>
    </message>
</context>
<context>
    <name>CatalogueLabel</name>
    <message>
        <source>0.5 ms</source>
        <translation>0.5 ms</translation>
    </message>
    <message>
        <source>1.0 ms</source>
        <translation>1.0 ms</translation>
    </message>
    <message>
        <source>1.5 ms</source>
        <translation>1.5 ms</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>12G-SDI</source>
        <translation>12G-SDI</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2.0 HDR</source>
        <translation>2.0 HDR</translation>
    </message>
    <message>
        <source>2.0 ms</source>
        <translation>2.0 ms</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>25 min</source>
        <translation>25 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>35 min</source>
        <translation>35 min</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50 min</translation>
    </message>
    <message>
        <source>55 min</source>
        <translation>55 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>3D automatico</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Basso a destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Basso a destra</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Luminoso</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Soffitto anteriore</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Soffitto posteriore</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Freddo</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barre colore</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Regolazione angoli</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM SIM.</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>DisplayPort</source>
        <translation>DisplayPort</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>Frame Packing</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Sequenziale per fotogrammi</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Forma libera (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anteriore</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Anteriore + posteriore</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Completo (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Guadagni e innalzamenti</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Limitato (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Tiro lungo</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Corrispondenza colori manuale</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Memoria 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Memoria 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Memoria 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Altro, vedere il modello</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PBP</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Cuscinetto</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation>Rec.2020</translation>
    </message>
    <message>
        <source>Rec.709</source>
        <translation>Rec.709</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Tiro corto</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Affiancato</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Alto a destra</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Alto a sinistra</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Alto a destra</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Alto/Basso</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>Obiettivo UST</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utente 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utente 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Mappatura utente</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Angolo di parete</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Caldo</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Bianco &quot;pieno&quot;</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP: Categoria</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Nome funzione</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>Comando OP</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Reimposta le impostazioni della modalità immagine corrente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Reimposta impostazioni colore</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Tinta, saturazione e guadagno si regolano nella modalità colore &quot;%1&quot;: sceglierla in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>Intervallo HDMI</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>Formato HDMI</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut colore</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Schema di prova automatico</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Innalzamento</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Oscuramento immagine</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Tutte le impostazioni della modalità immagine corrente verranno ripristinate. Continuare?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>proiettore %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>il guadagno del rosso nel bianco</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>il guadagno del verde nel bianco</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>il guadagno del blu nel bianco</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>un guadagno del bianco</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>il guadagno del rosso</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>il guadagno del verde</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>il guadagno del blu</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>il guadagno del ciano</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>il guadagno del magenta</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>il guadagno del giallo</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>il guadagno del colore</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>non più vicino: i valori precedenti sono stati ripristinati</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>la correzione non si è stabilizzata</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Distanza tra i proiettori (fotocamera, prima e dopo):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Il bianco dei proiettori differisce più di quanto possano compensare le finestre di corrispondenza dei guadagni del bianco: la potenza luminosa dei più chiari, in questa pagina, li avvicina.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Il calo di luce della fotocamera verso i bordi dell&apos;immagine è stato misurato e compensato (fino al %1 % nelle aree misurate).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Il calo di luce della fotocamera verso i bordi dell&apos;immagine è stato misurato: sotto lo 0,5 % nelle aree misurate.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>Non è stato possibile misurare il calo di luce della fotocamera verso i bordi dell&apos;immagine: parte di una differenza può dipendere dalla fotocamera.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>le finestre di corrispondenza non possono colmare lo scarto rimanente</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 non può colmare lo scarto rimanente entro la sua finestra di corrispondenza %2..%3 (%4 a %5, %6 a %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 non può colmare lo scarto rimanente entro le sue finestre di corrispondenza (%2 a %3 su %4..%5, %6 a %7 su %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Controllo dei colori</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Le misure della fotocamera non corrispondono alla richiesta (un livello oltre 255 o un altro numero di punti).
Controllare la fotocamera, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>La fotocamera non ha risposto: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>La fotocamera non risponde alle sue misure.
Controllare la fotocamera e il suo indirizzo, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>La fotocamera vede poca luce da %1 in bianco.
Controllare che l&apos;otturatore sia aperto e che mostri la sua uscita video, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>La fotocamera vede %1 appena più chiaro in bianco che in nero.
Oscurare la sala o aumentare l&apos;esposizione della fotocamera, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>La fotocamera non ha mai visto %1 mostrare il colore richiesto.
Controllare che ogni uscita video alimenti il suo proiettore, quindi ricominciare.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 non ha accettato un&apos;impostazione del colore ripristinata.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 non ha accettato un&apos;impostazione del colore (rifiutata o senza risposta).
Controllare il proiettore, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>La fotocamera saturava a 255: la sua luce è stata ridotta a %1 Hz, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>La fotocamera satura a 255 anche con la luce minima.
Attenuare i proiettori o allontanare la fotocamera, quindi ricominciare.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>L&apos;immagine della fotocamera satura a 255 nelle aree dei proiettori.
Ridurre l&apos;esposizione della fotocamera, quindi ricominciare.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Corrispondenza colori annullata: le impostazioni del colore sono state ripristinate.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Le impostazioni del colore sono state ripristinate com&apos;erano.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Corrispondenza colori</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>Calibrazione HSG bianco</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>Calibrazione HSG rosso</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>Calibrazione HSG verde</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>Calibrazione HSG blu</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>Calibrazione HSG ciano</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>Calibrazione HSG magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>Calibrazione HSG giallo</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>Dalla fotocamera non arrivano immagini.
Controllare che la fotocamera sia accesa e invii le immagini, quindi ricominciare.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>La fotocamera vede ancora l&apos;area del proiettore precedente.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Errore di rumore</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Regolare la soglia per ridurre il rumore della luce ambiente, oppure spegnere la luce</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Impossibile scrivere il risultato colore di %1</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>passo di colore</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>senza risposta</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errori di connessione di rete</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Questi proiettori non hanno accettato tutte le impostazioni del colore</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Fusione bordi</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Mascheramento</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Logo personalizzato</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selezione ingresso</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Risincronizza</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Oscuramento immagine</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Burst V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Burst H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barre colore</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Salva file di registro con nome</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Errore di salvataggio del file di registro!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Logo personalizzato</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Risoluzione nativa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Scrivi nel proiettore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Errore di comando</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando sconosciuto</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vuoto</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Timeout del comando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Salva file di deformazione</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>File di deformazione (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Visualizza file di deformazione</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Impossibile aprire il file di deformazione libera.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Apri file di correzione</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>Punti della mesh DCT vuoti.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>File non valido per un progetto di deformazione libera.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>File mesh (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Apri file mesh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Impossibile salvare il progetto di deformazione nel file:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Il progetto di deformazione è stato salvato nel file:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Salva file mesh</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>File mesh (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>La mesh è stata salvata nel file:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Impossibile scrivere il file di deformazione: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>Impossibile calcolare la deformazione: righe o colonne della griglia si incrociano o si toccano. Spostare i punti di controllo in %1 (contando dall&apos;angolo in alto a sinistra) finché non si toccano più; la deformazione non è stata scritta.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Impossibile scrivere la deformazione: raggiunge (%1, %2), oltre l&apos;intervallo che il proiettore può gestire. Riportare i punti di controllo in %3 (contando dall&apos;angolo in alto a sinistra) verso il pannello; la deformazione non è stata scritta.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Il file di mesh %1 porta la deformazione a (%2, %3), oltre l&apos;intervallo che il proiettore può gestire; non è stato aperto.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>L&apos;editor di %1 non mostra alcuna deformazione: non è stata creata alcuna deformazione e al proiettore non è stato inviato nulla. Aprire o reimpostare prima la deformazione.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Allinea le griglie selezionate</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Reimposta griglie selezionate</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Righe simmetriche</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Colonne simmetriche</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Righe uniformi</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Colonne uniformi</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Aggiungi linea verticale</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Aggiungi linea orizzontale</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Elimina linea verticale</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Elimina linea orizzontale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Errore di comando</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>File non valido per la deformazione libera.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Timeout dell&apos;operazione</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Impossibile associare il socket
Forse è già associato oppure servono i privilegi di root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Il file dei comandi del proiettore non contiene il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Il proiettore non ha risposto al comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Verificare che il proiettore sia acceso e raggiungibile, poi riprovare.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Il proiettore non conosce il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Impossibile inviare il comando &quot;%1&quot;: il proiettore non ha un indirizzo.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Il proiettore ha rifiutato il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Attendere che il proiettore mostri un&apos;immagine e che non sia in corso un altro trasferimento verso di esso, poi riprovare.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Impossibile creare il file di deformazione, non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Nessun comando di ricezione corrisponde all&apos;impostazione Smooth Picture del proiettore.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Il trasferimento è stato interrotto.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Il proiettore ha inviato un file non valido (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Scrivere una deformazione nella memoria del proiettore, poi rileggerla.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Verificare la connessione di rete con il proiettore, poi riprovare.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Lettura del file %1 dal proiettore non riuscita (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Invio del file %1 al proiettore non riuscito (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Scrivi nei proiettori</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Deformazione libera scritta nel proiettore.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>Scrittura della deformazione libera non riuscita.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Deformazione libera mostrata sul proiettore.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>Visualizzazione della deformazione libera non riuscita.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Deformazione libera letta dal proiettore.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>Lettura della deformazione libera non riuscita.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Memoria di deformazione libera cancellata.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>Cancellazione della memoria di deformazione libera non riuscita.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Punto di presa mostrato sul proiettore.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>Visualizzazione del punto di presa non riuscita.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Scrittura della deformazione libera in %1 non riuscita.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Lettura della deformazione libera da %1 non riuscita.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Non è stato scritto nulla in %1.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Non è stato letto nulla da %1.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Non scritto in %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Non letto da %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Escluso %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Non scritto, perché il trasferimento è stato interrotto: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Non letto, perché il trasferimento è stato interrotto: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Scritto nei proiettori: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Letto dai proiettori: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>La vista non mostra alcun proiettore: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>La vista non mostra alcun proiettore: non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Visualizzazione della deformazione libera su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Cancellazione della memoria della deformazione libera di %1 non riuscita.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Visualizzazione del punto di presa su %1 non riuscita.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Scrivi nei proiettori</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Controllo deformazione libera</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Scrivi nel proiettore</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Colonne (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Righe (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simmetrico</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Modalità aggancio</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Modalità di distribuzione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Reimposta mesh</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Aggiorna la deformazione dopo la modifica dell&apos;immagine uniforme</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Colore nodo</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Colore bordo nodo</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Bordo nodo</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Colore nodo selezionato</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nodo selezionato</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Colore bordo nodo selezionato</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Bordo selezione</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>File di deformazione</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Apri file mesh</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Salva mesh con nome</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Passo di spostamento da tastiera</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Colonne (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Righe (%1-%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>La risoluzione può modificare la deformazione esistente.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Applicare la modifica?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>File mesh (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>La memoria utente %1 è vuota.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info aggiornamento</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Il proiettore ha indicato la memoria %1, che non esiste.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utente 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utente 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Seleziona nodo o linea.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Seleziona proiettore.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Seleziona tutti i nodi.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Non letto</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>più corto di un&apos;intestazione</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>campi dimensione illeggibili</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>la classe %1 con %2 x %3 non è una geometria di pannello</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>checksum dell&apos;intestazione</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>checksum del contenuto</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>più grande di qualsiasi file di fusione</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Creazione del progetto non riuscita</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Il progetto esiste già.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Aggiungi un proiettore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Aggiungere prima un gruppo.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Nuova attività pianificata</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliera</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Modifica attività pianificata</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Selezionare un giorno.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 non esiste qui: quella notte l&apos;orologio viene portato avanti oltre quest&apos;ora. Scegliere un&apos;altra ora o un&apos;altra data di inizio.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proiettore</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Backup delle impostazioni ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>nessuna impostazione nota per questo proiettore, nessun file scritto</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>nessun file scritto</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>il nome file %1 non è utilizzabile</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Di alcuni proiettori non è stato eseguito il backup:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Configurazione di rete</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interfaccia IP locale</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Usa questo IP per connettersi alle destinazioni</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>N. max destinazioni da cercare</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Numero massimo di destinazioni da cercare</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>Porta UDP RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>Porta UDP TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva e chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Immettere una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Nessuna interfaccia trovata</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Scrivi nel proiettore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Eliminare questo progetto?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Impossibile eliminare il progetto.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Leggi impostazioni proiettore</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Backup delle impostazioni ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>nessuna impostazione leggibile nota per questo proiettore</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>non salvato nel progetto (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Alcune impostazioni non sono state lette nel progetto:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Il gruppo esiste già.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Ridenominazione non riuscita</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Modifica proiettore</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Nome proiettore</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Modifica non riuscita</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Ripristino delle impostazioni ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>nessun indirizzo</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Questi file di backup sono stati creati per un altro proiettore:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Ripristinarli comunque?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>nessun file di backup scelto</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 non è un file di backup</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valori con caratteri di controllo rifiutati: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Alcuni proiettori non sono stati ripristinati completamente:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (creato per %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Il progetto esiste già.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Impossibile sovrascrivere il progetto.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>Intervallo di indirizzi IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Indirizzo IP non valido.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Intervallo IP non valido: il secondo IP deve essere maggiore o uguale al primo.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Configurazione utenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Intervallo di interrogazione stato</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>File di comandi</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Posizione registro</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Apri cartella registri</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Cancella registro</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Conserva registro</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva e chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Scrivi impostazioni nel proiettore</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Ripristino delle impostazioni ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>impossibile leggere il progetto (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valori con caratteri di controllo rifiutati: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Alcune impostazioni non sono state scritte nei proiettori:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non scritto</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 non scritto (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Scritto:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>impostazioni (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>Trasferimento DBF</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non letto</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Fusione bordi disattivata</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Il file DBF è danneggiato (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>Il file DBF non corrisponde alla risoluzione del proiettore corrente.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Eseguire uno scaricamento DBF prima di salvare come file DBF.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Eseguire uno scaricamento DBF Bias prima di salvare come file DBF Bias.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Il file di fusione di %1 non può andare a %2: selezionare prima quel proiettore.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Aprire un file DBF Blend prima dell&apos;operazione.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Aprire un file DBF Bias prima dell&apos;operazione.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Lettura gruppo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusione bordi</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Schema di allineamento</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Posizione proiettore</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Alto a sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Alto a destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Basso a sinistra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Basso a destra</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Larghezza fusione</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Innalzamento livello del nero</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Area di innalzamento del nero</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Alto sinistra X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Alto sinistra Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Alto destra X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Alto destra Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Basso sinistra X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Basso sinistra Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Basso destra X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Basso destra Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Posizione iniziale fusione</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformità</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Guadagno rosso</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Guadagno verde</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Guadagno blu</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Mappatura utente</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Trasferisci file</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Guadagno di fusione</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Bias di fusione</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Invia DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Scarica DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elimina DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Apri file DBF (Gain)</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Salva DBF (Gain) con nome</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Innalzamento superiore</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Invia DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Scarica DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elimina DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Apri file DBF (Bias)</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Salva DBF (Bias) con nome</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>Curva a S</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Potenza luminosa</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>File DBF (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>File DBF Bias (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Scrivi file DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Inviare il file DBF (Gain) al proiettore?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Scrivi file DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Inviare il file DBF (Bias) al proiettore?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Elimina file DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Eliminare il file DBF (Gain) nel proiettore?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Elimina file DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Eliminare il file DBF (Bias) nel proiettore?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Salva file DBF</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Salva file DBF (Bias)</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: nessuna risposta entro %2 s</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: non collegato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (comando %2 di %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: la connessione si è chiusa prima della risposta a %2</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: nessuna risposta a %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Lettura del gruppo: %1 non letto</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Questi proiettori non sono stati letti:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Ventola bloccata (errore di rotazione)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Errore velocità ventola (troppo alta o troppo bassa)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>Errore DAD</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>Errore PMD</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Errore di sequenza</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Durata superata</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Accensione non riuscita</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Tensione (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Guasto sensore colore</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Sensore colore non collegato</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Ventola di sistema (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Ventola (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Ruota colori</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Ruota ai fosfori</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Errore di rotazione</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Controllo ambiente non riuscito</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Sensore termico</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Sensore termico ingresso aria</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>Sensore termico DMD</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Sensore termico ingresso aria 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Errore di inizializzazione (o non rilevato)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Sovratemperatura</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Temperatura bassa</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Interblocco</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Coperchio</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Sportello aperto</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Interruzione termica</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Stato termico 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Stato termico 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Stato termico 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Stato termico 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Interruzione termica attivata</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>EEPROM di sistema</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Errore di lettura/scrittura</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Errore di checksum</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>MCU host I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>MCU host SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Errore porta 0</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Errore porta 1</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Errore porta 2</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Errore porta 3</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>Caricamento OSD non riuscito</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Ricevitore digitale</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>Decoder ADC</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>Trasmettitore TMDS</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>Espansione GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Chip di deformazione</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Driver ventola</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Scheda motore</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Vista di sistema</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>Scheda RJ45</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Sensore di pressione</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>Sensore G</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Banco laser</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Diodo laser</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Pompa dell&apos;acqua</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Velocità troppo bassa</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Velocità troppo alta</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (MCU di standby)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>Errore I2C</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Prepara esportazione</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Passo:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Scrivi nei proiettori</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>La sua deformazione attiva non è nota: non è la deformazione libera.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>La sua deformazione attiva è %1, non la deformazione libera.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Configurare un layout (Layout -&gt; Modifica)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Questa funzione richiede l&apos;uso dell&apos;OSD.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Salvare le modifiche nel proiettore prima di uscire?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Raccolta dei parametri di calibrazione</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Controllare e modificare questi parametri</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Valore di soglia</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Soglia raggio</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Margine cerchio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>Controllo 3 x 3: %1: nessuna immagine della fotocamera.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>Controllo 3 x 3: %1: trovati %2 punti in %3 righe complete; attesi 9 punti in 3 righe.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Controllo di verifica: %1: nessuna immagine della fotocamera.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Controllo di verifica: %1: il giudizio 3 x 3 non ha dato parametri di rilevamento.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Controllo di verifica: %1: trovate %2 forme nel motivo di verifica; attese almeno 30.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Controllo di verifica: %1: trovati %2 punti nel motivo di verifica; attesi almeno 90.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Controllo di verifica: %1: nessun giudizio 3 x 3 con cui ordinare i punti.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Controllo di verifica: %1: impossibile ordinare i %2 punti trovati.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Errore fotocamera - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Modificare il valore di soglia e i parametri della fotocamera.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Raccolta dei parametri</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Controllo motivo %1: %2: nessuna immagine della fotocamera.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Controllo motivo %1: %2: nessun giudizio 3 x 3 con cui trovarne i punti.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Filtraggio dei punti</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Controllo motivo %1: %2: trovati %3 punti; attesi almeno 90.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Controllo motivo %1: %2: il punto di giudizio giallo non è tra i %3 punti trovati.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Controllo motivo %1: %2: %3 dei %4 punti trovati rientrano nella griglia; attesi almeno 150.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Mappa TP%2 completata</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>I motivi a punti di %1 non concordano: il motivo %2 dista %3 pixel della fotocamera dagli altri.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>I motivi a punti di %1 non concordano tra loro.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>Ai proiettori non è stato inviato nulla. Tenere ferme la fotocamera e lo schermo, controllare il valore di soglia e verificare di nuovo.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Controllo unione: %1: mancano i punti attorno alle celle d&apos;angolo della griglia unita.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Errore fotocamera - unione dei punti</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Controllo unione: %1: il motivo %2 dista %3 pixel della fotocamera dagli altri.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Controllo unione: %1: i quattro motivi non concordano.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Controllo unione: %1: impossibile calcolare le mappe dai punti trovati.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Errore di unione</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Controllo corrispondenza: %1: %2 nodi di destinazione su %3 si trovano sui punti rilevati.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Controllo corrispondenza: %1: %2 nodi di destinazione su %3 si trovano sui suoi punti; la fusione, %4 pixel, è più larga della sovrapposizione più stretta, %5 pixel.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Controllo corrispondenza: %1: la sua area di destinazione non è stata mappata.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Controllo tabelle di deformazione: %1: impossibile calcolare le tabelle di deformazione dai suoi nodi.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Controllo file di deformazione: %1: impossibile scrivere il suo file di deformazione.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Impossibile scrivere il file di deformazione</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Controllare i seguenti elementi.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Impostazione fotocamera</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Proiettori</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Posizione della fotocamera</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Scelta degli ingressi</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Controllo celle di fusione: %1 non si trova in nessuna cella del layout %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Controllo celle di fusione: %1 proiettori su %2 si trovano in una cella del layout %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Controllo affiancamento: %1 proiettori su %2 hanno mappe; una parete ne richiede due.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Controllo sovrapposizione: %1 e %2 non si sovrappongono (0 pixel, 0 %); una fusione richiede una sovrapposizione di almeno %3 pixel (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Controllo sovrapposizione: %1 e %2 si sovrappongono di %3 pixel (%4 %); una fusione richiede almeno %5 pixel (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Controllo sovrapposizione impilata: %1 proiettori su %2 hanno mappe.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Controllo sovrapposizione impilata: nessuna area coperta da tutti i %1 proiettori.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Impossibile raggiungere la posizione di destinazione</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Impossibile raggiungere la posizione di destinazione</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 è in parte fuori dall&apos;immagine della fotocamera: la sua immagine supera il bordo sinistro di circa %2 pixel della fotocamera (il %3 % non è visibile).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 è in parte fuori dall&apos;immagine della fotocamera: la sua immagine supera il bordo superiore di circa %2 pixel della fotocamera (il %3 % non è visibile).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 è in parte fuori dall&apos;immagine della fotocamera: la sua immagine supera il bordo destro di circa %2 pixel della fotocamera (il %3 % non è visibile).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 è in parte fuori dall&apos;immagine della fotocamera: la sua immagine supera il bordo inferiore di circa %2 pixel della fotocamera (il %3 % non è visibile).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>La parte che la fotocamera non vede non viene misurata. Ruotare la fotocamera o spostare l&apos;obiettivo finché la fotocamera non vede l&apos;intera immagine e verificare di nuovo, oppure proseguire con Avanti.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selezione ingresso</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>DisplayPort 1</source>
        <translation>DisplayPort 1</translation>
    </message>
    <message>
        <source>DisplayPort 2</source>
        <translation>DisplayPort 2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>SDI</source>
        <translation>SDI</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Oscuramento immagine</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Burst V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Burst H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barre colore</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selezione ingresso</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info aggiornamento</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Editor layout</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva e chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Il file contiene dati illeggibili.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>deve essere minore o uguale a</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Salvataggio non riuscito
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Trascinare ogni proiettore dall&apos;elenco in una cella del layout.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Blocco obiettivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Controllo obiettivo</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Tenere premuto = ripetizione automatica</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centra obiettivo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Spostare l&apos;obiettivo in alto</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Spostare l&apos;obiettivo in basso</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Spostare l&apos;obiettivo a sinistra</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Spostare l&apos;obiettivo a destra</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Messa a fuoco più vicina</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Messa a fuoco più lontana</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Spostare finemente l&apos;obiettivo in alto</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Spostare finemente l&apos;obiettivo in basso</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Spostare finemente l&apos;obiettivo a sinistra</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Spostare finemente l&apos;obiettivo a destra</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Zoom avanti fine</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Zoom indietro fine</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Messa a fuoco fine più vicina</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Messa a fuoco fine più lontana</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Fermare l&apos;obiettivo</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Blocco obiettivo</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Memoria 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Memoria 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Memoria 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Memoria 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Memoria 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Memoria 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Memoria 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Memoria 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Memoria 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Memoria 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Memoria obiettivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Tipo di obiettivo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Non UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Rimuovere la staffa di supporto prima dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centra obiettivo</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Eseguire &quot;Centra obiettivo&quot;?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 ha rifiutato di caricare la memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 non ha risposto al caricamento della memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 ha rifiutato di salvare la memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 non ha risposto al salvataggio della memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 ha rifiutato di cancellare la memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Il proiettore %1 non ha risposto alla cancellazione della memoria obiettivo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Il proiettore %1 ha rifiutato il comando della memoria obiettivo.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Il proiettore %1 non ha risposto al comando della memoria obiettivo.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Verificare che il proiettore sia acceso e raggiungibile, poi riprovare.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Una memoria che non contiene una posizione dell&apos;obiettivo non può essere caricata.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Portare l&apos;obiettivo nella posizione voluta e fare prima clic su &quot;Salva&quot;, oppure scegliere un&apos;altra memoria.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Memoria %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>non è una bitmap</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>intestazione troncata</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>intestazione informativa non supportata</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>dimensioni errate</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>dati dei pixel fuori dal file</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>profondità di %1 bit non supportata</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>impossibile leggere i dati dei pixel</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>impossibile leggere l&apos;immagine</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;immagine è troppo grande</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>impossibile decodificare l&apos;immagine</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>il logo convertito è troppo grande</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>impossibile copiare l&apos;immagine</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>impossibile scrivere il file del logo</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>errore di caricamento BMP</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusione bordi</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Corrispondenza colori</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Mascheramento</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Fusione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformazione libera</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Elenco proiett.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Elenco proiettori</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interfaccia IP locale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Corvane Beamdesk</source>
        <translation>Corvane Beamdesk</translation>
    </message>
    <message>
        <source>Beamdesk</source>
        <translation>Beamdesk</translation>
    </message>
    <message>
        <source>Debug TCP</source>
        <translation>Debug TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Codice errore</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Apri percorso configurazione</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nome modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Ore sorgente luminosa 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Ore sorgente luminosa 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Ore filtro</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Modifica maschera</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Progetto salvato.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Controlla tutto</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>La pianificazione è attiva.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Accendere questo proiettore?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Spegnere questo proiettore?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Se si fa clic su [OK], attendere l&apos;aggiornamento dello stato.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Accensione:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Spegnimento:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Nessuna risposta@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Accendere tutti i proiettori di questo gruppo?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Spegnere tutti i proiettori di questo gruppo?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Accensione gruppo ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Spegnimento gruppo ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>comandi eseguiti!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Informazioni esportate!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Errore di salvataggio del file di registro!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>File non valido per un progetto Beamdesk.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Il progetto è stato salvato nel file:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Aggiorna tutti gli stati</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Inviaci commenti, suggerimenti e opinioni &lt;br&gt;su come possiamo migliorare per i nostri clienti.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Ricerca destinazioni       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Ricerca annullata. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Destinazione trovata: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Aggiorna tutti gli stati</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Nessuna risposta UDP!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Controllo stato ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Impossibile salvare il progetto nel file:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Non è configurato alcun server di aggiornamento, quindi Beamdesk non può cercare una versione più recente.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Non è stato scaricato né modificato nulla.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Annulla aggiornamento</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Annulla l&apos;ultimo aggiornamento dei file dei plug-in</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Pianificazione %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Apri file di progetto Beamdesk</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>Link URL: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Annulla aggiornamento file</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Nessun file da annullare.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Annulla aggiornamento file</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Rimuovere i file aggiornati?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Impossibile aprire il file, controllare i permessi</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Aggiorna file</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Tutti gli aggiornamenti sono completati. È necessario riavviare l&apos;applicazione.
Riavviare ora?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Impossibile riavviare Beamdesk. Avviarlo manualmente.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Assicurarsi di uscire da Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Salvare le modifiche nel proiettore prima di uscire?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 non è stato salvato: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Errore di analisi del file JSON.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Verifica aggiornamenti file</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Nessun file da aggiornare</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>È possibile aggiornare dei file. Continuare?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>Impossibile salvare %1, controllare i permessi</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Errore verifica aggiornamenti</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Errori SSL</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Si sono verificati uno o più errori SSL:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Impossibile caricare la calibrazione: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>Impossibile mostrare la guida.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Questi proiettori non hanno risposto quando è stato richiesto il loro stato prima del comando:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Il comando è stato comunque inviato; verificare che siano collegati e alimentati.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Questi proiettori segnalano un errore e non sono stati commutati:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Il progetto %1 non può essere salvato: %2. Le modifiche restano conservate finché non salvi il progetto con un altro nome (Salva con nome).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Progetto in sola lettura</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Il file di progetto
%1
non può essere scritto: %2.

Le modifiche non vi sarebbero salvate. Salva il progetto con un altro nome per conservarle, oppure continua con il progetto in sola lettura.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Continua in sola lettura</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>il file non può essere scritto</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Le modifiche al progetto %1 non sono state salvate nel suo file (%2).

Salvarle come progetto con un altro nome?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta le modifiche</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (modifiche non salvate)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Codice di stato</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Questi proiettori non hanno l&apos;ingresso &quot;%1&quot; e non sono stati commutati:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Scrivi nei proiettori</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>La maschera viene scritta nella memoria %1 del proiettore %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Mascheramento</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Per il proiettore %1 è scelta la memoria &quot;Spento&quot;: non viene scritta alcuna maschera, il suo mascheramento viene disattivato.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Impossibile portare il proiettore %1 sulla memoria &quot;Spento&quot;: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Per %1 è scelta la memoria &quot;Spento&quot;: lì non viene scritta alcuna maschera, il loro mascheramento viene disattivato.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>il trasferimento è stato interrotto</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Non scritto in %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Impossibile scrivere la maschera nella memoria %1 del proiettore %2:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Non letto da %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Per il proiettore %1 è scelta la memoria &quot;Spento&quot;: non contiene maschere, non viene letto nulla. Scegliere prima la memoria da leggere.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>La maschera è stata letta dalla memoria %1 del proiettore %2.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Impossibile leggere la maschera dalla memoria %1 del proiettore %2:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Scritto nei proiettori: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Letto dai proiettori: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Per %1 è scelta la memoria &quot;Spento&quot;: non contiene maschere, lì non viene letto nulla.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>la vista di mascheratura non lo mostra</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista singola</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista multipla</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leggi dai proiettori</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Scrivi nei proiettori</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Annulla azione</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Ripeti azione</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifica punti</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Elimina punto</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Regolazione fine delle impostazioni</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Affina selezione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Taglia la bitmap selezionata</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Copia la bitmap selezionata</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Allinea orizzontalmente</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Allinea orizzontalmente i punti selezionati</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Allinea verticalmente</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Allinea verticalmente i punti selezionati</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Copia vista</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Incolla vista</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Ruota la vista di 90 gradi a destra</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Ruota la vista di 90 gradi a sinistra</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Incolla vista (specchio orizzontale)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Incolla vista (specchio verticale)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Ruota vista</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importa file bitmap</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>File bitmap (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Modifica maschera</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Questo progetto di mascheramento è stato creato per un pannello di dimensioni diverse; il pannello del proiettore è %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>Il progetto di mascheramento indica un colore del bordo inesistente.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Un bordo del progetto di mascheramento ha più di %1 punti di controllo.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Una bitmap del progetto di mascheramento è più grande del pannello del proiettore.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Impossibile aprire il file di progetto.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>File non valido per un progetto di mascheramento.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Impossibile salvare il file di progetto %1: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Impossibile esportare l&apos;immagine mascherata in %1: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Mascheramento</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>impossibile creare i file della maschera</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>impossibile caricare il file del proiettore</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>il proiettore ha rifiutato &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>il progetto non contiene alcuna maschera per la sua memoria</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Modifica punti</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Elimina punto</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Regolazione fine delle impostazioni</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Affina selezione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Copia l&apos;elemento selezionato</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Allinea orizzontalmente</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Allinea orizzontalmente i punti selezionati</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Allinea verticalmente</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Allinea verticalmente i punti selezionati</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Annulla azione</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Ripeti azione</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Errore IP di assistenza</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Timeout dell&apos;operazione</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Impossibile associare il socket</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Forse è già associato oppure servono i privilegi di root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Errore di comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando sconosciuto</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vuoto</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Timeout del comando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Maschera a linee</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Maschera bitmap</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Posizione centrale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>Adatta alla risoluzione del proiettore</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Controllo mascheramento</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utente 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utente 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Scrivi nel proiettore</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Elimina maschera dal proiettore</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Visualizza nodo</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>File di mascheramento</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Esporta in bitmap esterna</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Reimposta mascheramento</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importa file bitmap</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>File bitmap (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Il file non è un&apos;immagine leggibile.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>File di progetto (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Salva file di progetto</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Esporta file bitmap</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>Il file BMP di ingresso deve essere monocromatico</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>La maschera è stata disegnata con Memoria su &quot;Spento&quot;: nessuna memoria la conserva.
Conservarla come maschera di &quot;%1&quot;? (No: viene scartata e &quot;%1&quot; mostra la propria maschera.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Blocca la maschera in posizione</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>Analisi del file JSON non riuscita.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>L&apos;aggiornamento offerto non può essere usato: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Verifica aggiornamenti file</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Il software può essere aggiornato. Continuare?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Il file %1 scaricato non è stato salvato: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Impossibile decomprimere il pacchetto di installazione %1: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Il programma di aggiornamento chiuderà l&apos;applicazione per eseguire l&apos;installazione.
Continuare ora?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Aggiorna file</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Errore verifica aggiornamenti</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Si sono verificati uno o più errori SSL:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Errori SSL</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Dimensione: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Dimensione: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Impossibile ottenere un percorso locale per lo scaricamento</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>Impossibile scrivere nel percorso locale</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Impossibile eseguire il pacchetto di installazione</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Il file scaricato è stato eliminato.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Impossibile eliminare il file scaricato %1: non decomprimerlo.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Opzione display</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplifi Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Alto a sinistra</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre acceso</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Configurazione proiettore</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Modalità di proiezione</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Tavolo anteriore</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Soffitto anteriore</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Tavolo posteriore</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Soffitto posteriore</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Sorgente automatica</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Accensione automatica</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Formato schermo</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Sensore telecomando</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>Opzione PIP</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>Ingresso PIP</translation>
    </message>
    <message>
        <source>HDMI1</source>
        <translation>HDMI1</translation>
    </message>
    <message>
        <source>HDMI2</source>
        <translation>HDMI2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Component BNC</source>
        <translation>Componenti BNC</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>3GSDI</source>
        <translation>3GSDI</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Nuovo elemento</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>Posizione PIP</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>Formato 3D</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Affiancato</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Alto e basso</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Sequenziale per fotogrammi</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Scambio occhi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Tempo di buio</translation>
    </message>
    <message>
        <source>0.65ms</source>
        <translation>0.65ms</translation>
    </message>
    <message>
        <source>1.3ms</source>
        <translation>1.3ms</translation>
    </message>
    <message>
        <source>1.95ms</source>
        <translation>1.95ms</translation>
    </message>
    <message>
        <source>Sync Delay</source>
        <translation>Ritardo sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Riferimento sincronizzazione</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Condizione di raffreddamento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Inclinazione libera</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Altitudine elevata</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Ingresso aria</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>Temp1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>Temp2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>Temp3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>Temp4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>Giri/min pompa acqua</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Configurazione di rete</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Consumo in standby</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Modalità di rete</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Maschera di sottorete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La modifica della configurazione di rete può interrompere la connessione; in seguito cercare di nuovo il proiettore.&lt;/p&gt;&lt;p&gt;Alcuni sistemi potrebbero dover essere riavviati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Logo personalizzato</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Logo di avvio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Scrivi nel proiettore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Controllo comandi proiettore</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Tutte le impostazioni del proiettore verranno riportate ai valori di fabbrica.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Applica impostazione di rete</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>&quot;%1&quot; non è un indirizzo valido: servono quattro numeri da 0 a 255 separati da punti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>&quot;%1&quot; non è una maschera di sottorete valida: i suoi bit a uno possono essere seguiti solo da zeri.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>La configurazione di rete è stata modificata.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Premere [OK] per applicare le modifiche.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Premere [Annulla] per annullare le modifiche.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Trasferimento in corso...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Attendere la scrittura.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Timeout dell&apos;operazione</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Impossibile associare il socket
Forse è già associato oppure servono i privilegi di root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Errore di comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Avvia programmazione</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Programmazione completata.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Il proiettore non ha fornito un indirizzo valido per l&apos;invio del logo (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Il proiettore ha rifiutato la modalità di invio del logo.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Il proiettore ha rifiutato di scrivere il logo.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>Invio DBF non supportato. (Controllare il CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Errore di programmazione.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Il proiettore ha rifiutato la modalità di invio DBF.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Non riuscito. Il proiettore non è supportato.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>Connessione USB non riuscita, controllare il cavo USB</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>Comunicazione USB non riuscita, controllare le impostazioni del proiettore</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Il controller non è entrato nel suo boot loader.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>Cancellazione del settore %1 non riuscita.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Il controller è rimasto occupato dopo la cancellazione del settore %1.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Cancellazione...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Il controller ha rifiutato l&apos;intervallo di programmazione.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>Programmazione non riuscita al byte %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Verifica non riuscita: il checksum del controller è diverso da quello del logo.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Verifica OK!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Il proiettore verrà disconnesso tra 2 minuti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Dimensione massima del file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Formato file errato (deve essere un file BMP)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>La dimensione dell&apos;immagine deve essere %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>File immagine (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>File immagine (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>errore di caricamento BMP</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Scrivi logo personalizzato</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Scrivere il logo personalizzato nel proiettore?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Spiacenti, questo modello non è supportato.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Il proiettore non ha attivato la modalità USB.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Il file del logo manca o è danneggiato. Aprire di nuovo il logo.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Cancella logo personalizzato</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Cancellare il logo personalizzato del proiettore?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Il logo è di %1 x %2 pixel, la risoluzione nativa del proiettore è %3 x %4: il proiettore potrebbe non mostrarlo su tutto lo schermo.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Impossibile preparare il logo %1 per il proiettore: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Aprire un&apos;altra immagine o liberare spazio in %1 e riprovare.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Il file del logo %1 non è più leggibile.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Aprire di nuovo il logo, poi scriverlo nel proiettore.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Verificare che il proiettore sia acceso e raggiungibile, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Scrivere di nuovo il logo. Se non riesce ancora, spegnere e riaccendere il proiettore e riprovare un&apos;ultima volta.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Il proiettore non ha risposto al comando di cancellazione.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Verificare che il proiettore sia acceso e raggiungibile, poi cancellare di nuovo il logo.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Il proiettore non ha ricevuto il file in tempo. Verificare la connessione di rete con il proiettore, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Chiudere il programma che usa la porta di trasferimento file, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Impossibile leggere il file del logo. Aprire di nuovo il logo, poi scriverlo nel proiettore.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Verificare la connessione di rete con il proiettore, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Il proiettore ha rifiutato il file. Aprire un logo che il proiettore accetta (una bitmap alla sua risoluzione nativa), poi scriverlo di nuovo.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Scrivere di nuovo il logo; se non riesce ancora, spegnere e riaccendere il proiettore.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Il file dei comandi del proiettore non contiene il comando &quot;%1&quot;, necessario per caricare il logo.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Aggiornare i file dei comandi (Config, OTA) oppure scrivere il logo con uno strumento del produttore del proiettore.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Il file dei comandi del proiettore non contiene la richiesta &quot;%1&quot;, quindi l&apos;indirizzo per il caricamento è sconosciuto.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Aggiornare i file dei comandi (Config, OTA), poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Scrittura del logo personalizzato in %1 non riuscita.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Il proiettore non ha risposto al comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Verificare le impostazioni di rete del proiettore, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Attendere che non sia in corso nessun altro trasferimento verso il proiettore e che questo mostri un&apos;immagine, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Aprire un logo che il proiettore accetta (una bitmap alla sua risoluzione nativa), poi scriverlo di nuovo.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Attendere che non sia in corso nessun trasferimento di file di fusione verso il proiettore, poi scrivere di nuovo il logo.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Il logo personalizzato è stato scritto in %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Il proiettore %1 non è uscito dalla modalità USB.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Spegnere e riaccendere il proiettore prima di usarlo di nuovo.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Il proiettore ha rifiutato di attivare la modalità USB.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Il logo personalizzato è stato scritto in %1 tramite USB.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Il proiettore %1 ha rifiutato di cancellare il suo logo personalizzato.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Il logo personalizzato di %1 è stato cancellato.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Il file %1 è di %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Il limite si applica all&apos;immagine convertita per il proiettore:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 pixel a 16 bit per pixel occupano %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>File immagine (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leggi dal proiettore</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Modalità immagine</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Luminosità elevata</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>5400</source>
        <translation>5400</translation>
    </message>
    <message>
        <source>6500</source>
        <translation>6500</translation>
    </message>
    <message>
        <source>7500</source>
        <translation>7500</translation>
    </message>
    <message>
        <source>9300</source>
        <translation>9300</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>2.2</source>
        <translation>2.2</translation>
    </message>
    <message>
        <source>2.35</source>
        <translation>2.35</translation>
    </message>
    <message>
        <source>2.5</source>
        <translation>2.5</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>Curva a S</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Nero dinamico</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Rapporto d&apos;aspetto</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>1.88</source>
        <translation>1.88</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Oscuramento immagine</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Immagine uniforme</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Timer spegnimento luce</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Fermo immagine</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR PQ</source>
        <translation>HDR PQ</translation>
    </message>
    <message>
        <source>Brilliant Color</source>
        <translation>BrilliantColor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Bilanciamento ingresso</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Salva impostazioni con nome</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Errore di salvataggio del file delle impostazioni!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Impossibile aprire il file di progetto %1: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Il file di progetto %1 non è un XML valido (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Il file di progetto %1 non è un XML valido (riga %2, colonna %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>I dati di progetto di %1 non possono essere scritti come XML (%2); il file non è stato modificato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>&quot;%1&quot; non è un nome di progetto valido.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Nessuna cartella di progetto impostata.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Impossibile copiare l&apos;elenco dei proiettori in %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Nessun file di progetto impostato.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Impossibile rimuovere la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Impossibile rimuovere il file %1.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Un&apos;impostazione della categoria &quot;%1&quot; non ha nome e non può essere salvata.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>la sua cartella %1 non accetta nuovi file (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Nome progetto</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Crea in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Il progetto esiste già.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Il nome del gruppo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>I nomi non possono contenere virgole o a capo.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>&quot;Found&quot; è riservato ai proiettori rilevati.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Indirizzo IP non valido.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>L&apos;IP esiste già.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>I nomi non possono contenere caratteri di controllo.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proiettore</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Modifica layout</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Elimina proiettore</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Aggiungi un gruppo</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Aggiungi un proiettore</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Modifica proiettore</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Leggi impostazioni proiettore</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Leggi impostazioni gruppo</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Scrivi impostazioni proiettore</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Scrivi impostazioni gruppo</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Impossibile leggere il file all&apos;apertura, pertanto resta invariato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Salvataggio non riuscito
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>NON verrà salvato in questo gruppo!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Il gruppo esiste già.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Ridenominazione non riuscita</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>È necessario almeno un gruppo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Eliminare il gruppo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Eliminare il proiettore &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>L&apos;operazione è stata saltata perché tutti i proiettori non sono in linea o sono in standby</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Il proiettore non è in linea o è in standby.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Continuare comunque?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Scrivi impostazioni nel proiettore</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Passo successivo: fare clic su un proiettore di un gruppo per lavorarci nella pagina &quot;Regola&quot;.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Passo successivo: trascinare i proiettori da &quot;Found&quot; su un gruppo. Per creare un gruppo, fare clic con il tasto destro su &quot;Found&quot; e scegliere &quot;Aggiungi un gruppo&quot;.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Ancora nessun proiettore trovato: verificare la scheda di rete nell&apos;angolo della barra multifunzione (&quot;Interfaccia IP locale&quot;); Beamdesk cerca di nuovo appena viene cambiata.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Elenco proiettori</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Gruppi e proiettori si aggiungono, modificano ed eliminano nella pagina «Gestione».</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Visualizza deformazione</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Allinea deformazione</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Non è stata eseguita alcuna calibrazione in precedenza</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errori di connessione di rete</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Controllare la voce seguente</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Connessione al proiettore.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Connessione di rete</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>Il layout dei display salvato non è valido</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Errori di calibrazione</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Non è possibile inviare alcun file di deformazione</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Impossibile scrivere i file dei risultati di %1</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Il progetto non ha accettato il risultato di %1</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Impossibile salvare il risultato di fusione di %1</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Errori dei proiettori</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>Lo stato del proiettore è spento.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Non è stata eseguita alcuna calibrazione in precedenza.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Fare clic per attivare/disattivare</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Attività pianificata</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Freq. / Ogni</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Ultima esecuzione</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Modifica / Elim.</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Stato corrente</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Elimina attività pianificata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Eliminare questa attività pianificata?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Proiettore</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Nessun programma di questo computer può mostrare %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Il documento %1 non esiste.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 è già in esecuzione!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>il proiettore non ha accettato la maschera</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>maschera nella memoria %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>il warp conservato nel progetto non corrisponde al pannello di questo proiettore</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>i comandi del proiettore non hanno un indirizzo di servizio di rete</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>il proiettore ha rifiutato &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>il proiettore non ha indicato alcun indirizzo per il suo servizio file (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>nessuna risposta a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>il proiettore non ha accettato il file di warp</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>warp personalizzato nella memoria %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Elaborazione immagine</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info aggiornamento</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Burst V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Burst H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barre colore</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>nessuna connessione</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1 comandi su %2 senza risposta</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Non riusciti: %1 su %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>una voce non ha nome</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>la voce &quot;%1&quot; ha un percorso assoluto</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>la voce &quot;%1&quot; esce dalla sua cartella</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>la voce &quot;%1&quot; è un collegamento</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>non è un archivio ZIP leggibile</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>l&apos;archivio è vuoto</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>si decomprime in %1 byte, più dello spazio libero in %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>non è stato possibile decomprimerlo in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>&quot;%1&quot; è finito fuori da %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>il server ha risposto %1 %2 per %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>senza stato</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 non è un indirizzo https</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>la sua dimensione in elenco non è un numero di byte</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>il suo SHA-256 in elenco non è di 64 cifre esadecimali</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>lo scaricamento è stato interrotto (%1 di %2 byte)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>la sua dimensione è %1 byte, l&apos;elenco indica %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>il suo SHA-256 è diverso dall&apos;elenco</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>il server non ha fornito una lunghezza da verificare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>&quot;%1&quot; non è un semplice nome file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>&quot;%1&quot; non è un indirizzo https</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Visualizza deformazione</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Allinea deformazione</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: nel progetto non è salvata alcuna memoria di deformazione libera per questo proiettore, non è stato letto nulla.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: nel progetto non è salvata alcuna memoria di deformazione libera per questo proiettore, non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: il proiettore non usa memoria di deformazione libera, non è stato letto nulla.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: la deformazione libera non è stata letta.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: la deformazione libera non è stata scritta.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Interrotto: la deformazione libera di 1 proiettore non è stata letta.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Interrotto: la deformazione libera di 1 proiettore non è stata scritta.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Interrotto: la deformazione libera di %1 proiettori non è stata letta.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Interrotto: la deformazione libera di %1 proiettori non è stata scritta.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: il proiettore non ha memoria di deformazione libera, non è stato letto nulla.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: il proiettore non ha memoria di deformazione libera, non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Il proiettore non ha un indirizzo.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Il file dei comandi del proiettore non contiene il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Il proiettore non conosce il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Il proiettore ha rifiutato il comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Attendere che il proiettore mostri un&apos;immagine e che non sia in corso un altro trasferimento verso di esso, poi riprovare.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Il proiettore non ha risposto al comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Il suo editor è stato chiuso nel frattempo.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Verificare che il proiettore sia acceso e raggiungibile, poi riprovare.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Il proiettore non ha fornito un indirizzo valido per il trasferimento (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Verificare le impostazioni di rete del proiettore, poi riprovare.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>Nel progetto non è scelta alcuna memoria di deformazione libera per esso.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Il proiettore non usa alcuna memoria di deformazione libera.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Non è scelta alcuna memoria di deformazione libera per esso.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Il proiettore non ha terminato il trasferimento in tempo.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Il proiettore non ha risposto in tempo al comando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Il proiettore non ha una memoria di deformazione libera.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Non è stato possibile ripristinare la sua modalità di rete, potrebbe essere ancora in modalità di servizio: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>La vista non lo mostra, quindi la sua distorsione non è stata scritta.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>File non valido per la deformazione libera.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Scorciatoie da tastiera della deformazione libera:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Sposta il nodo o la linea di %1 pixel.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Sposta il nodo o la linea di %2 pixel.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Sposta il nodo o la linea di %3 pixel.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Seleziona nodo o linea.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Seleziona proiettore.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Seleziona tutti i nodi.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Fare clic con il mouse per selezionare la regione di interesse:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi fotocamera</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Indirizzo IP mobile  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>Indirizzo IP del PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>Nome IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Calcolo rapido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Aggiungi un proiettore</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Indirizzo IP non valido.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Impostare il mosaico
automaticamente?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
