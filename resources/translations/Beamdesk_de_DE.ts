<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Warnung: Dieses Computerprogramm ist durch Urheberrecht und internationale Verträge geschützt. Unbefugte Vervielfältigung oder Verbreitung dieses Programms oder eines Teils davon kann zu schweren zivil- und strafrechtlichen Sanktionen führen und wird im größtmöglichen gesetzlich zulässigen Umfang verfolgt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>Unterstütztes Modell</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Die Versionshinweise können nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapezkorrektur</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Eckenkorrektur</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Links H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Links V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Rechts H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Rechts V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Linearität</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Kissenverzerrung</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Trapezkorrektur H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Trapezkorrektur V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Projektionsverhältnis</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Wandecke</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Eckenmodus</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Oben X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Oben Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Unten X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Unten Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Links X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Links Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Rechts X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Rechts Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Austastung</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP leer</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Dieser Projektor unterstützt das Herunterladen der DBF-Datei nicht</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Dieser Projektor unterstützt das Herunterladen der DBD_BIAS-Datei nicht</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Die DBF-Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Dieser Projektor unterstützt das Hochladen der DBF-Datei nicht</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Dieser Projektor unterstützt das Hochladen der DBD_BIAS-Datei nicht</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Dieser Projektor kann die DBF-Datei (Gain) nicht löschen.</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Dieser Projektor kann die DBF-Datei (Bias) nicht löschen.</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Der Projektor hat die DBF-Datei (Gain) abgelehnt.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Der Projektor hat die DBF-Datei (Gain) nicht gelöscht.</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Die Blend-Bias-Datei ist leer.
Möchten Sie die Blend-Bias-Daten auf dem PC löschen?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Der Projektor hat die DBF-Datei (Bias) abgelehnt.</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Der Projektor hat die DBF-Datei (Bias) nicht übernommen.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Der Projektor hat die DBF-Datei (Bias) nicht gelöscht.</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Der Blend-Gain-Inhalt ist leer.
Möchten Sie die Blend-Gain-Daten auf dem PC löschen?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>Die vom Projektor empfangene DBF-Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Die Blend-Bias-Datei ist leer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp-Fehler: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Zeitüberschreitung des Befehls</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Der Projektor hat nicht geantwortet (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Bitte warten, es wird geschrieben.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Lesen abgeschlossen.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Programmierfehler.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Schreiben abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 ist keine Projektoradresse</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 hat keine Dateidienstadresse (ihr letzter Teil ist 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>die Dateidienstadresse von %1 wäre die Broadcast-Adresse %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>kein Dateiname gewählt</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>das Kalibrierergebnis %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 hat seinen Shutter nicht geschlossen: Der Befehl wurde abgelehnt oder nicht beantwortet.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 hat seinen Shutter nicht geöffnet: Der Befehl wurde abgelehnt oder nicht beantwortet.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>Damit wurde nichts aufgenommen. Prüfen Sie den Projektor und seine Netzwerkverbindung und wiederholen Sie dann den Schritt.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorfehler</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>Die Blending-Breite „%1“ von %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 setzt „%2“ von %3 auf %4, nicht auf %5 (Blending-Breite %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Edge-Blending-Fehler</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>An die Projektoren wurde nichts gesendet. Bitte wählen Sie eine kleinere Blending-Breite.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Bitte verwenden Sie Projektoren desselben Modells</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Layoutfehler</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Bitte belegen Sie das Layout</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Mindestens zwei Projektoren nötig</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Methodenfehler</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Bitte wählen Sie eine auszuführende Methode</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Die Projektoren unterstützen diese Funktion nicht</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Bitte setzen Sie zuerst das Mosaik zurück und aktualisieren Sie den HDMI-Ausgang</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Die Auflösungen der Projektoren sind verschieden</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Der Projektor ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Freies Warping wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Kameraunterstützung</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Befehlsfehler</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP leer</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Zeitüberschreitung des Befehls</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Zurück </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Weiter      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Bitte wählen Sie die Funktion aus</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Leinwandausrichtung</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Bildabgleich</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Stacking</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Warping + Blending-Bereich</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warping</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Blending-Bereich</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Kalibrierergebnis übernehmen</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Geometrieeinstellungen automatisch an den Zielbereich der Mehrfachprojektion anpassen.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Farbton, Sättigung, Verstärkung und Helligkeit kameragestützt anpassen, um eine einheitliche Farbe über mehrere Projektoren zu erreichen.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Geometrieeinstellungen im festen Bereich beim Stacking der Mehrfachprojektion automatisch korrigieren.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Kamera  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Projektorgruppe  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Anzeigeausgang  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Interessierender Bereich</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Gedrückt halten = Wiederholung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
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
        <translation>Schwellenwert </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Bildschwellenwert</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Radiusschwellenwert</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Kreisrand</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Informationen erfassen</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Abbrechen   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Anpassungsmodus</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Knotenauswahl</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Links oben</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Rechts oben</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Links unten</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Rechts unten</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Mitte oben</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Mitte unten</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Einstellungen Blending-Bereich</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Geometriemuster</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Reinfarbmuster</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Testbild </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Verstärkung Rot</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Lichtleistung </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Verstärkung Grün</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Farbtemperatur</translation>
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
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Verstärkung Blau</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Grundeinstellung       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Proj.-Objektivsteuerung  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Kamerafilterung    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Feinabgleich    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Netzwerkverbindungsfehler</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Bitte prüfen Sie den folgenden Punkt</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektorverbindung.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Bitte wechseln Sie die Kamera</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Kamerafehler – St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Bitte richten Sie eine verwendbare Kamera ein</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Kamerafehler – St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Bitte richten Sie eine verfügbare Kamera ein</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Kamerafehler</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Bitte prüfen Sie die Verbindung</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Layoutfehler</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorfehler</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sätt.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Fertig </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Gitterdatei speichern</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>Das Gitter von %1 wurde nicht exportiert</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Ordnerfehler</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Der Kalibrierordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Bitte belegen Sie das gesamte Layout mit Projektoren</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Anzeigefehler</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Bitte wählen Sie das Anzeigegerät richtig aus</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Funktionsfehler</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Bitte wählen Sie eine auszuführende Funktion aus</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Bitte wählen Sie eine verfügbare Kamera aus</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Bitte setzen Sie mehr als einen Projektor in das Layout</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autom. Kalibrierung</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Möchten Sie die Kalibrierung wirklich durchführen</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Alle Einstellungen werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Die Projektoren unterstützen diese Funktion nicht.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Mosaikfehler</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Bitte setzen Sie das Mosaik zurück; Sie können dazu die Standard-Schaltfläche neben der Funktionsauswahl drücken</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Bitte stellen Sie sicher, dass die Einstellungen für die Kalibrierung passen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Mehr als ein Ausgang</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Nicht derselbe Anzeigeausgang</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Projektor %1 von %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Überprüfung läuft, bitte warten.</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>Auto-3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Decke vorne</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Decke hinten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Farbbalken</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Eckenkorrektur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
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
        <translation>Ab</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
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
        <translation>Bildsequenziell</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Freiform (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Vorne + hinten</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Voll (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Verstärkung und Anhebung</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapezkorrektur</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Begrenzt (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Manueller Farbabgleich</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Speicher 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Speicher 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Speicher 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Sonstige, siehe Modell</translation>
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
        <translation>Kissenverzerrung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Hinten</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Weitwinkel</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Nebeneinander</translation>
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
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Oben/Unten</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST-Objektiv</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Benutzerzuordnung</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Wandecke</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Weiß „voll“</translation>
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
        <translation>Service</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP: Kategorie</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Funktionsname</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP-Befehl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Einstellungen des aktuellen Bildmodus zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Farbton, Sättigung und Verstärkung werden im Farbmodus „%1“ eingestellt: Wählen Sie ihn unter „%2“.</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI-Bereich</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI-Format</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbraumumfang</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Autom. Testbild</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Farbtemp.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Anhebung</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildaustastung</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Alle Einstellungen des aktuellen Bildmodus werden zurückgesetzt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>Projektor %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>die Rotverstärkung von Weiß</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>die Grünverstärkung von Weiß</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>die Blauverstärkung von Weiß</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>eine Weißverstärkung</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>die Rotverstärkung</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>die Grünverstärkung</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>die Blauverstärkung</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>die Cyanverstärkung</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>die Magentaverstärkung</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>die Gelbverstärkung</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>die Verstärkung der Farbe</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>nicht näher: Die vorigen Werte wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>die Korrektur kam nicht zur Ruhe</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Wie weit die Projektoren auseinanderliegen (Kamera, vorher und nachher):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Das Weiß der Projektoren unterscheidet sich stärker, als die Abgleichfenster der Weißverstärkungen ausgleichen können: Die Lichtleistung der helleren auf dieser Seite bringt sie näher zusammen.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Der Helligkeitsabfall der Kamera zu ihren Bildrändern wurde gemessen und herausgerechnet (bis zu %1 % in den gemessenen Bereichen).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Der Helligkeitsabfall der Kamera zu ihren Bildrändern wurde gemessen: unter 0,5 % in den gemessenen Bereichen.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>Der Helligkeitsabfall der Kamera zu ihren Bildrändern konnte nicht gemessen werden: Ein Teil eines Unterschieds kann von der Kamera stammen.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>die Abgleichfenster können den Rest nicht schließen</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 kann den Rest nicht innerhalb ihres Abgleichfensters %2..%3 schließen (%4 bei %5, %6 bei %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 kann den Rest nicht innerhalb ihrer Abgleichfenster schließen (%2 bei %3 von %4..%5, %6 bei %7 von %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Farben werden geprüft</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Die Messungen der Kamera passen nicht zur Anfrage (ein Pegel über 255 oder eine andere Anzahl Punkte).
Prüfen Sie die Kamera und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>Die Kamera hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>Die Kamera beantwortet ihre Messungen nicht.
Prüfen Sie die Kamera und ihre Adresse und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>Die Kamera sieht von %1 in Weiß wenig Licht.
Prüfen Sie, ob sein Shutter offen ist und er seinen Anzeigeausgang zeigt, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>Die Kamera sieht %1 in Weiß kaum heller als in Schwarz.
Dunkeln Sie den Raum ab oder erhöhen Sie die Belichtung der Kamera und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>Die Kamera hat %1 nie die verlangte Farbe zeigen sehen.
Prüfen Sie, ob jeder Anzeigeausgang seinen Projektor speist, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 hat eine zurückgesetzte Farbeinstellung nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 hat eine Farbeinstellung nicht übernommen (abgelehnt oder keine Antwort).
Prüfen Sie den Projektor und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>Die Kamera übersteuerte bei 255: Ihr Licht wurde auf %1 Hz, ISO %2 gesenkt.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>Die Kamera übersteuert bei 255 selbst mit ihrem geringsten Licht.
Dimmen Sie die Projektoren oder stellen Sie die Kamera weiter weg und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>Das Kamerabild ist in den Bereichen der Projektoren bei 255 übersteuert.
Verringern Sie die Belichtung der Kamera und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Farbabgleich abgebrochen: Die Farbeinstellungen wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Die Farbeinstellungen wurden auf ihren vorigen Stand zurückgesetzt.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Farbabgleich</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG-Kalibrierung Weiß</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG-Kalibrierung Rot</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG-Kalibrierung Grün</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG-Kalibrierung Blau</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG-Kalibrierung Cyan</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG-Kalibrierung Magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG-Kalibrierung Gelb</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>Von der Kamera kommen keine Bilder.
Prüfen Sie, ob die Kamera eingeschaltet ist und ihre Bilder sendet, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>Die Kamera sieht noch den Bereich des vorigen Projektors.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Rauschfehler</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Bitte passen Sie den Schwellenwert an, um das Rauschen des Umgebungslichts zu senken, oder schalten Sie das Licht aus</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Das Farbergebnis von %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>Farbschritt</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Netzwerkverbindungsfehler</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Diese Projektoren haben nicht jede Farbeinstellung übernommen</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Edge Blending</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Shutter</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Eingangswahl</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Neu synchronisieren</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildaustastung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-Burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-Burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Farbbalken</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Protokolldatei speichern unter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Fehler beim Speichern der Protokolldatei!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Native Auflösung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>In Projektor schreiben</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Befehlsfehler</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP leer</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Zeitüberschreitung des Befehls</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Warping-Datei speichern</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Warping-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Warping-Datei anzeigen</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Die Datei für freies Warping kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Korrekturdatei öffnen</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT-Gitterpunkte leer.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Ungültige Datei für ein Projekt mit freiem Warping.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Gitterdateien (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Gitterdatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Das Warping-Projekt konnte nicht als Datei gespeichert werden:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Das Warping-Projekt wurde als Datei gespeichert:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Gitterdatei speichern</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Gitterdateien (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>Das Gitter wurde als Datei gespeichert:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Die Warping-Datei konnte nicht geschrieben werden: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>Das Warping kann nicht berechnet werden: Zeilen oder Spalten des Rasters kreuzen oder berühren sich. Verschieben Sie die Kontrollpunkte bei %1 (von oben links gezählt), bis dies nicht mehr der Fall ist; das Warping wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Das Warping kann nicht geschrieben werden: Es reicht bis (%1, %2), über den Bereich hinaus, den der Projektor aufnehmen kann. Verschieben Sie die Kontrollpunkte bei %3 (von oben links gezählt) zurück zum Panel; das Warping wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Die Mesh-Datei %1 verschiebt das Warping nach (%2, %3), über den Bereich hinaus, den der Projektor aufnehmen kann; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>Der Editor von %1 zeigt kein Warping: Es wurde kein Warping erstellt, an den Projektor wurde nichts gesendet. Öffnen Sie das Warping oder setzen Sie es zuerst zurück.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Ausgewählte Raster ausrichten</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Ausgewählte Raster zurücksetzen</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Zeilenraster symmetrisch</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Spaltenraster symmetrisch</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Zeilenraster gleichmäßig</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Spaltenraster gleichmäßig</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Vertikale Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Horizontale Linie hinzufügen</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Vertikale Linie löschen</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Horizontale Linie löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Befehlsfehler</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Ungültige Datei für freies Warping.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Socket konnte nicht gebunden werden
Er ist vielleicht schon gebunden, oder Sie benötigen Root-Rechte</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Die Befehlsdatei des Projektors enthält keinen Befehl „%1“.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Der Projektor hat auf den Befehl „%1“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Prüfen Sie, ob der Projektor eingeschaltet und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Der Projektor kennt den Befehl „%1“ nicht.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Der Befehl „%1“ konnte nicht gesendet werden: Der Projektor hat keine Adresse.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Der Projektor hat den Befehl „%1“ abgelehnt.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Warten Sie, bis der Projektor ein Bild zeigt und keine andere Übertragung zu ihm läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Die Warping-Datei konnte nicht erstellt werden, es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Kein Empfangsbefehl passt zur Smooth-Picture-Einstellung des Projektors.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Der Projektor hat eine ungültige Datei gesendet (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Schreiben Sie ein Warping in den Speicher des Projektors und lesen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Prüfen Sie die Netzwerkverbindung zum Projektor und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Das Lesen der Datei %1 aus dem Projektor ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Das Senden der Datei %1 an den Projektor ist fehlgeschlagen (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>In Projektoren schreiben</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Freies Warping in den Projektor geschrieben.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>Das freie Warping konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Freies Warping auf dem Projektor angezeigt.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>Das freie Warping konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Freies Warping aus dem Projektor gelesen.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>Das freie Warping konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Speicher für freies Warping gelöscht.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>Der Speicher für freies Warping konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Greifpunkt auf dem Projektor angezeigt.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>Der Greifpunkt konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Das Schreiben des freien Warpings in %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Das Lesen des freien Warpings aus %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>In %1 wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Aus %1 wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Nicht in %1 geschrieben: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Nicht aus %1 gelesen: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Ausgelassen: %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Nicht geschrieben, da die Übertragung abgebrochen wurde: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Nicht gelesen, da die Übertragung abgebrochen wurde: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>In die Projektoren geschrieben: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Aus den Projektoren gelesen: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>Die Ansicht zeigt keinen Projektor: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>Die Ansicht zeigt keinen Projektor: Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Das Anzeigen des freien Warpings auf %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Das Löschen des Speichers für freies Warping von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Das Anzeigen des Greifpunkts auf %1 ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>In Projektoren schreiben</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Steuerung freies Warping</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>In Projektor schreiben</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Spalten (2–33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Zeilen (2–33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetrisch</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Fangmodus</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Verteilungsmodus</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Gitter zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Warping nach Änderung der Bildglättung aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Knotenfarbe</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Knotenrandfarbe</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Knotenrand</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Farbe ausgewählter Knoten</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Ausgewählter Knoten</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Randfarbe ausgewählter Knoten</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Auswahlrand</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Warping-Datei</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Gitterdatei öffnen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Gitter speichern unter</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Tastatur-Schrittweite</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Spalten (%1–%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Zeilen (%1–%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>Die Auflösung kann das vorhandene Warping verändern.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Möchten Sie die Änderung vornehmen?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Gitterdateien (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>Benutzerspeicher %1 ist leer.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Update-Info</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Der Projektor meldete Speicher %1, den es nicht gibt.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Knoten oder Linie auswählen.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Projektor auswählen.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Alle Knoten auswählen.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>kürzer als ein Header</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>Größenfelder unlesbar</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>Klasse %1 mit %2 x %3 ist keine Panelgeometrie</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>Prüfsumme des Headers</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>Prüfsumme des Inhalts</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>größer als jede Blending-Datei</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Neues Projekt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projekt existiert bereits.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Projektor hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Fügen Sie zuerst eine Gruppe hinzu.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Neue geplante Aufgabe</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Geplante Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Bitte wählen Sie einen Tag aus.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 gibt es hier nicht: In dieser Nacht wird die Uhr darüber hinweg vorgestellt. Bitte wählen Sie eine andere Uhrzeit oder ein anderes Startdatum.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Einstellungen sichern ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>für diesen Projektor sind keine Einstellungen bekannt, keine Datei geschrieben</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>keine Datei geschrieben</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>Dateiname %1 ist nicht verwendbar</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Einige Projektoren wurden nicht gesichert:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Lokale IP-Schnittstelle</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Diese IP zum Verbinden mit Zielen verwenden</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Max. Anzahl zu suchender Ziele</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Maximale Anzahl zu suchender Ziele</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP-Port RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP-Port TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Geben Sie einen Port von 1 bis 65535 ein</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Keine Schnittstelle gefunden</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>In Projektor schreiben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Möchten Sie dieses Projekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Das Projekt konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Projektoreinstellungen lesen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Einstellungen sichern ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>für diesen Projektor sind keine lesbaren Einstellungen bekannt</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>nicht im Projekt gespeichert (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Einige Einstellungen konnten nicht in das Projekt gelesen werden:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Gruppe existiert bereits.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Projektor bearbeiten</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Projektorname</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Bearbeiten fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Einstellungen wiederherstellen ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Diese Sicherungsdateien wurden für einen anderen Projektor erstellt:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Möchten Sie sie trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>keine Sicherungsdatei gewählt</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 ist keine Sicherungsdatei</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>Werte mit Steuerzeichen abgelehnt: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Einige Projektoren wurden nicht vollständig wiederhergestellt:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (erstellt für %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projekt existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Das Projekt konnte nicht überschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP-Adressbereich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Ungültiger IP-Bereich: Die zweite IP muss größer oder gleich der ersten IP sein.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Benutzerkonfiguration</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Statusabfrageintervall</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Befehlsdateien</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Protokollspeicherort</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Protokoll aufbewahren</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Einstellungen in Projektor schreiben</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Einstellungen wiederherstellen ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>das Projekt konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>Werte mit Steuerzeichen abgelehnt: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Einige Einstellungen konnten nicht in die Projektoren geschrieben werden:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 nicht geschrieben (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Geschrieben:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>Einstellungen (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF-Übertragung</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Keine Bildgebung</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Edge Blending aus</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Die DBF-Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>Die DBF-Datei passt nicht zur Auflösung des aktuellen Projektors.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Bitte führen Sie vor dem Speichern als DBF-Datei einen DBF-Download durch.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Bitte führen Sie vor dem Speichern als DBF-Bias-Datei einen DBF-Bias-Download durch.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Die Blending-Datei von %1 kann nicht an %2 gehen: Wählen Sie zuerst diesen Projektor aus.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Bitte öffnen Sie vor dem Vorgang eine DBF-Blend-Datei.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Bitte öffnen Sie vor dem Vorgang eine DBF-Bias-Datei.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Gruppe lesen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Edge Blending</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Ausrichtungsmuster</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Projektorposition</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Blending-Breite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Schwarzwertanhebung</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Bereich der Schwarzwertanhebung</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Oben links X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Oben links Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Oben rechts X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Oben rechts Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Unten links X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Unten links Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Unten rechts X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Unten rechts Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Blending-Startposition</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Verstärkung Rot</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Verstärkung Grün</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Verstärkung Blau</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Benutzerzuordnung</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Datei übertragen</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Blend-Gain</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Blend-Bias</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>DBF (Gain) hochladen</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>DBF (Gain) herunterladen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) löschen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>DBF-Datei (Gain) öffnen</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>DBF (Gain) speichern unter</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Anhebung oben</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>DBF (Bias) hochladen</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>DBF (Bias) herunterladen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) löschen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>DBF-Datei (Bias) öffnen</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>DBF (Bias) speichern unter</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Farbtemp.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Lichtleistung</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF-Bias-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>DBF-Datei (Gain) schreiben</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Möchten Sie die DBF-Datei (Gain) wirklich in den Projektor hochladen?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>DBF-Datei (Bias) schreiben</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Möchten Sie die DBF-Datei (Bias) wirklich in den Projektor hochladen?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>DBF-Datei (Gain) löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Möchten Sie die DBF-Datei (Gain) im Projektor wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>DBF-Datei (Bias) löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Möchten Sie die DBF-Datei (Bias) im Projektor wirklich löschen?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>DBF-Datei speichern</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>DBF-Datei (Bias) speichern</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: keine Antwort innerhalb von %2 s</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: nicht verbunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (Befehl %2 von %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: Die Verbindung wurde geschlossen, bevor %2 beantwortet wurde</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: keine Antwort auf %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Gruppe lesen: %1 nicht gelesen</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Diese Projektoren wurden nicht gelesen:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Lüfter blockiert (Drehfehler)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Lüfterdrehzahlfehler (zu hoch oder zu niedrig)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD-Fehler</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD-Fehler</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Sequenzfehler</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Lebensdauer überschritten</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Zündfehler</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Spannung (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Farbsensorfehler</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Farbsensor nicht verbunden</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Systemlüfter (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Gebläse (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Farbrad</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Phosphorrad</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Drehfehler</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Umgebungsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Temperatursensor</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Einlass-Temperatursensor</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD-Temperatursensor</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Einlass-2-Temperatursensor</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Initialisierungsfehler (oder nicht erkannt)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Übertemperatur</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Niedrige Temperatur</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Tür offen</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Thermoschutz</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Thermostatus 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Thermostatus 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Thermostatus 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Thermostatus 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Thermoschutz wurde ausgelöst</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>System-EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Lese-/Schreibfehler</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Prüfsummenfehler</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>Host-MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>Host-MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Port 0 Fehler</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Port 1 Fehler</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Port 2 Fehler</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Port 3 Fehler</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>OSD-Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Digitalempfänger</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC-Decoder</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS-Sender</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>GPIO-Erweiterung</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Warping-Chip</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Lüftertreiber</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Motorplatine</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Systemansicht</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45-Platine</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Drucksensor</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G-Sensor</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Laserbank</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Laserdiode</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Wasserpumpe</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Drehzahl zu niedrig</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Drehzahl zu hoch</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (Standby-MCU)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C-Fehler</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Export vorbereiten</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>In Projektoren schreiben</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Sein aktives Warping ist nicht bekannt: Es ist nicht das freie Warping.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Sein aktives Warping ist %1, nicht das freie Warping.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Bitte richten Sie ein Layout ein (Layout -&gt; Bearbeiten)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Diese Funktion erfordert eine Bedienung über das OSD.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Änderungen vor dem Verlassen im Projektor speichern?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Kalibrierparameter erfassen</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Bitte prüfen und ändern Sie diese Parameter</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Radiusschwellenwert</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Kreisrand</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3-x-3-Prüfung: %1: kein Kamerabild.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3-x-3-Prüfung: %1: %2 Punkte in %3 vollen Zeilen gefunden; erwartet: 9 Punkte in 3 Zeilen.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Verifizierungsprüfung: %1: kein Kamerabild.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Verifizierungsprüfung: %1: Die 3-x-3-Beurteilung ergab keine Erkennungsparameter.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Verifizierungsprüfung: %1: %2 Formen im Verifizierungsmuster gefunden; erwartet: mindestens 30.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Verifizierungsprüfung: %1: %2 Punkte im Verifizierungsmuster gefunden; erwartet: mindestens 90.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Verifizierungsprüfung: %1: keine 3-x-3-Beurteilung, nach der die Punkte zu ordnen wären.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Verifizierungsprüfung: %1: Die %2 gefundenen Punkte ließen sich nicht ordnen.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Kamerafehler – CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Bitte ändern Sie den Schwellenwert und die Kameraparameter.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Parameter erfassen</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Prüfung Muster %1: %2: kein Kamerabild.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Prüfung Muster %1: %2: keine 3-x-3-Beurteilung, nach der seine Punkte zu finden wären.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Merkmale filtern</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Prüfung Muster %1: %2: %3 Punkte gefunden; erwartet: mindestens 90.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Prüfung Muster %1: %2: Der gelbe Beurteilungspunkt ist nicht unter den %3 gefundenen Punkten.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Prüfung Muster %1: %2: %3 der %4 gefundenen Punkte passen ins Gitter; erwartet: mindestens 150.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Karte TP%2 fertig</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Die Punktmuster von %1 stimmen nicht überein: Muster %2 liegt %3 Kamerapixel von den anderen entfernt.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Die Punktmuster von %1 stimmen nicht miteinander überein.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>An die Projektoren wurde nichts gesendet. Halten Sie Kamera und Leinwand ruhig, prüfen Sie den Schwellenwert und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Zusammenführungsprüfung: %1: Die Punkte um die Eckzellen des zusammengeführten Gitters fehlen.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Kamerafehler – Merkmale zusammenführen</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Zusammenführungsprüfung: %1: Muster %2 liegt %3 Kamerapixel von den anderen entfernt.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Zusammenführungsprüfung: %1: Die vier Muster stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Zusammenführungsprüfung: %1: Aus den gefundenen Punkten ließen sich keine Karten berechnen.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Zusammenführungsfehler</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Zuordnungsprüfung: %1: %2 von %3 Zielknoten liegen auf den erkannten Punkten.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Zuordnungsprüfung: %1: %2 von %3 Zielknoten liegen auf seinen Punkten; das Blending mit %4 Pixeln ist breiter als die schmalste Überlappung mit %5 Pixeln.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Zuordnungsprüfung: %1: Sein Zielbereich wurde nicht zugeordnet.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Warping-Tabellenprüfung: %1: Aus seinen Knoten ließen sich keine Warping-Tabellen berechnen.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Warping-Dateiprüfung: %1: Seine Warping-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Die Warping-Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Bitte prüfen Sie die folgenden Punkte.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Kameraeinstellung</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projektoren</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Kameraposition</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Auswahl der Eingänge</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Blending-Zellenprüfung: %1 liegt in keiner Zelle des Layouts %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Blending-Zellenprüfung: %1 von %2 Projektoren liegen in einer Zelle des Layouts %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Kachelungsprüfung: %1 von %2 Projektoren haben Karten; eine Wand braucht zwei.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Überlappungsprüfung: %1 und %2 überlappen nicht (0 Pixel, 0 %); ein Blending braucht eine Überlappung von mindestens %3 Pixeln (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Überlappungsprüfung: %1 und %2 überlappen um %3 Pixel (%4 %); ein Blending braucht mindestens %5 Pixel (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Stacking-Prüfung: %1 von %2 Projektoren haben Karten.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Stacking-Prüfung: kein Bereich, den alle %1 Projektoren abdecken.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Zielposition nicht erreichbar</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Die Zielposition ist nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 liegt teilweise außerhalb des Kamerabilds: sein Bild reicht etwa %2 Kamerapixel über den linken Rand hinaus (%3 % davon sind nicht zu sehen).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 liegt teilweise außerhalb des Kamerabilds: sein Bild reicht etwa %2 Kamerapixel über den oberen Rand hinaus (%3 % davon sind nicht zu sehen).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 liegt teilweise außerhalb des Kamerabilds: sein Bild reicht etwa %2 Kamerapixel über den rechten Rand hinaus (%3 % davon sind nicht zu sehen).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 liegt teilweise außerhalb des Kamerabilds: sein Bild reicht etwa %2 Kamerapixel über den unteren Rand hinaus (%3 % davon sind nicht zu sehen).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>Der Teil, den die Kamera nicht sieht, wird nicht gemessen. Drehen Sie die Kamera oder verschieben Sie das Objektiv, bis die Kamera das ganze Bild sieht, und überprüfen Sie erneut, oder fahren Sie mit Weiter fort.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Eingangswahl</translation>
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
        <translation>Bildaustastung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-Burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-Burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Farbbalken</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Eingangswahl</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Update-Info</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Layout-Editor</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Die Datei enthält unlesbare Daten.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>darf nicht größer sein als</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Speichern fehlgeschlagen
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Ziehen Sie jeden Projektor aus der Liste in eine Zelle des Layouts.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektivsperre</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Objektivsteuerung</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Gedrückt halten = Wiederholung</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Objektiv zentrieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Objektiv nach oben verschieben</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Objektiv nach unten verschieben</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Objektiv nach links verschieben</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Objektiv nach rechts verschieben</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Fokus näher</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Fokus weiter</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Objektiv fein nach oben bewegen</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Objektiv fein nach unten bewegen</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Objektiv fein nach links bewegen</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Objektiv fein nach rechts bewegen</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Fein hineinzoomen</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Fein herauszoomen</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Fokus fein näher</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Fokus fein weiter</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Objektiv anhalten</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektivsperre</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Speicher 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Speicher 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Speicher 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Speicher 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Speicher 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Speicher 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Speicher 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Speicher 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Speicher 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Speicher 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Objektivspeicher</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Objektivtyp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Nicht-UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Vor der Ausführung die Halterung entfernen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Objektiv zentrieren</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Möchten Sie „Objektiv zentrieren“ wirklich ausführen?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat das Laden des Objektivspeichers „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat auf das Laden des Objektivspeichers „%2“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat das Speichern im Objektivspeicher „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat auf das Speichern im Objektivspeicher „%2“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat das Löschen des Objektivspeichers „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Der Projektor %1 hat auf das Löschen des Objektivspeichers „%2“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Der Projektor %1 hat den Objektivspeicherbefehl abgelehnt.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Der Projektor %1 hat auf den Objektivspeicherbefehl nicht geantwortet.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Prüfen Sie, ob der Projektor eingeschaltet und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Ein Speicher ohne Objektivposition kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Bringen Sie das Objektiv an die gewünschte Stelle und klicken Sie zuerst auf „Speichern“, oder wählen Sie einen anderen Speicher.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Speicher %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>keine Bitmap</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>Header abgeschnitten</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>nicht unterstützter Informationsheader</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>ungültige Abmessungen</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>Pixeldaten außerhalb der Datei</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>nicht unterstützte Farbtiefe von %1 Bit</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>die Pixeldaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>das Bild kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>das umgewandelte Logo ist zu groß</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>das Bild kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>die Logodatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>BMP-Ladefehler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Edge Blending</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Farbabgleich</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Blending</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warping</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Freies Warping</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online-Update</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Proj.-Liste</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektorliste</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Lokale IP-Schnittstelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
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
        <translation>TCP-Debug</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Konfigurationsordner öffnen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Lichtquellenstunden 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Lichtquellenstunden 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Filterstunden</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Maske bearbeiten</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Projekt gespeichert.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle prüfen</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>Zeitplanung ist aktiv.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Möchten Sie diesen Projektor wirklich einschalten?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Möchten Sie diesen Projektor wirklich ausschalten?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Wenn Sie auf [OK] klicken, warten Sie bitte auf die Statusaktualisierung.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Wird eingeschaltet:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Wird ausgeschaltet:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Keine Antwort@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Möchten Sie alle Projektoren dieser Gruppe einschalten?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Möchten Sie alle Projektoren dieser Gruppe ausschalten?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Gruppe einschalten ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Gruppe ausschalten ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>Befehle ausgeführt!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Info exportiert!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Fehler beim Speichern der Protokolldatei!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Ungültige Datei für ein Beamdesk-Projekt.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Das Projekt wurde als Datei gespeichert:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Gesamten Status aktualisieren</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Senden Sie uns Ihre Kommentare, Vorschläge und Rückmeldungen, &lt;br&gt;damit wir die Dinge für unsere Kunden verbessern können.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Ziele werden gesucht       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Suche abgebrochen. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Ziel gefunden: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Gesamten Status aktualisieren</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Keine UDP-Antwort!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Status prüfen ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Das Projekt konnte nicht als Datei gespeichert werden:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Es ist kein Updateserver eingerichtet, daher kann Beamdesk nicht nach einer neueren Version suchen.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Es wurde nichts heruntergeladen oder geändert.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Update rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Letztes Update der Plug-in-Dateien rückgängig machen</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Zeitplan %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Beamdesk-Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL-Link: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Dateiupdate rückgängig</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Es gibt keine Dateien zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Dateiupdate rückgängig machen</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Möchten Sie die aktualisierten Dateien wirklich entfernen?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Datei kann nicht geöffnet werden, bitte prüfen Sie die Dateiberechtigungen</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Dateien aktualisieren</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Alle Updates sind abgeschlossen. Sie müssen die Anwendung neu starten.
Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk konnte nicht erneut gestartet werden. Bitte starten Sie es selbst.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Bitte verlassen Sie Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Änderungen vor dem Verlassen im Projektor speichern?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Fehler beim Lesen der JSON-Datei.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Nach Dateiupdates suchen</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Keine Dateien müssen aktualisiert werden</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Dateien können aktualisiert werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>%1 kann nicht gespeichert werden, bitte prüfen Sie die Dateiberechtigungen</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Fehler bei der Updatesuche</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Ein oder mehrere SSL-Fehler sind aufgetreten:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Die Kalibrierung kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>Die Hilfe kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Diese Projektoren haben nicht geantwortet, als vor dem Befehl ihr Zustand abgefragt wurde:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Der Befehl wurde trotzdem an sie gesendet; prüfen Sie, ob sie verbunden sind und Strom haben.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Diese Projektoren melden einen Fehler und wurden nicht geschaltet:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Das Projekt %1 kann nicht gespeichert werden: %2. Ihre Änderungen bleiben erhalten, bis Sie das Projekt unter einem anderen Namen speichern (Speichern unter).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Schreibgeschütztes Projekt</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Die Projektdatei
%1
kann nicht geschrieben werden: %2.

Änderungen würden darin nicht gespeichert. Speichern Sie das Projekt unter einem anderen Namen, um sie zu behalten, oder arbeiten Sie schreibgeschützt weiter.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Schreibgeschützt fortfahren</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Die Änderungen am Projekt %1 konnten nicht in seiner Datei gespeichert werden (%2).

Als Projekt unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (nicht gespeicherte Änderungen)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Abdocken</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Statuscode</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Diese Projektoren haben keinen Eingang „%1“ und wurden nicht umgeschaltet:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>In Projektoren schreiben</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Die Maske wird in Speicher %1 des Projektors %2 geschrieben.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Für den Projektor %1 ist der Speicher „Aus“ gewählt: Es wird keine Maske geschrieben, seine Maskierung wird ausgeschaltet.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Der Projektor %1 konnte nicht auf den Speicher „Aus“ geschaltet werden: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Für %1 ist der Speicher „Aus“ gewählt: Dort wird keine Maske geschrieben, ihre Maskierung wird ausgeschaltet.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>die Übertragung wurde abgebrochen</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Nicht in %1 geschrieben: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Die Maske konnte nicht in Speicher %1 des Projektors %2 geschrieben werden:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Nicht aus %1 gelesen: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Für den Projektor %1 ist der Speicher „Aus“ gewählt: Er hält keine Maske, es wird nichts gelesen. Wählen Sie zuerst den Speicher, der gelesen werden soll.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>Die Maske wurde aus Speicher %1 des Projektors %2 gelesen.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Die Maske konnte nicht aus Speicher %1 des Projektors %2 gelesen werden:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>In die Projektoren geschrieben: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Aus den Projektoren gelesen: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Für %1 ist der Speicher „Aus“ gewählt: Er hält keine Maske, dort wird nichts gelesen.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>die Maskierungsansicht zeigt ihn nicht</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Von Projektoren lesen</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>In Projektoren schreiben</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Aktion wiederholen</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Punkte bearbeiten</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Punkt löschen</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Feinabstimmung der Einstellung</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Auswahl feinjustieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Ausgewählte Bitmap ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Ausgewählte Bitmap kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild wechseln</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Ausgewählte Punkte horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Vertikal ausrichten</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Ausgewählte Punkte vertikal ausrichten</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Ansicht kopieren</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Ansicht einfügen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Ansicht um 90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Ansicht um 90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Ansicht einfügen (horizontal gespiegelt)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Ansicht einfügen (vertikal gespiegelt)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Ansicht drehen</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Bitmap-Datei importieren</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bitmap-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Maske bearbeiten</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Dieses Maskierungsprojekt wurde für eine andere Panelgröße erstellt; das Panel des Projektors hat %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>Das Maskierungsprojekt nennt eine Kantenfarbe, die es nicht gibt.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Eine Kante des Maskierungsprojekts hat mehr als %1 Kontrollpunkte.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Eine Bitmap des Maskierungsprojekts ist größer als das Panel des Projektors.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Die Projektdatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Ungültige Datei für ein Maskierungsprojekt.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Die Projektdatei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Das maskierte Bild kann nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>die Dateien der Maske konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>die Datei des Projektors konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>der Projektor hat „%1“ abgelehnt (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>das Projekt enthält keine Maske für diesen Speicher</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Punkte bearbeiten</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Punkt löschen</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Feinabstimmung der Einstellung</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Auswahl feinjustieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Ausgewähltes Element kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild wechseln</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Ausgewählte Punkte horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Vertikal ausrichten</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Ausgewählte Punkte vertikal ausrichten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Aktion wiederholen</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Fehler der Service-IP</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Socket konnte nicht gebunden werden</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Er ist vielleicht schon gebunden, oder Sie benötigen Root-Rechte</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Befehlsfehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP leer</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Zeitüberschreitung des Befehls</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Linienmaske</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinate</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Bitmap-Maske</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Mittelposition</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>An Projektorauflösung anpassen</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Maskierungssteuerung</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>In Projektor schreiben</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Maske vom Projektor löschen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Knoten anzeigen</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Maskierungsdatei</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>In externe Bitmap exportieren</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Maskierung zurücksetzen</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Bitmap-Datei importieren</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bitmap-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Die Datei ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Projektdateien (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Bitmap-Datei exportieren</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>Die BMP-Eingabedatei muss einfarbig sein</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Die Maske wurde gezeichnet, während Speicher auf „Aus“ steht: Kein Speicher behält sie.
Als Maske von „%1“ behalten? (Nein: Sie wird verworfen und „%1“ zeigt seine eigene Maske.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Maske an ihrem Platz sperren</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>JSON-Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>Das angebotene Update kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Nach Dateiupdates suchen</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Die Software kann aktualisiert werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Die heruntergeladene Datei %1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Das Installationspaket %1 kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Das Update-Programm schließt die Anwendung, um die Installation durchzuführen.
Möchten Sie jetzt fortfahren?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Dateien aktualisieren</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Fehler bei der Updatesuche</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Ein oder mehrere SSL-Fehler sind aufgetreten:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Größe: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Größe: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Kein lokaler Pfad für den Download verfügbar</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>In den lokalen Speicherort kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Das Installationspaket kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Die heruntergeladene Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Die heruntergeladene Datei %1 konnte nicht gelöscht werden: Entpacken Sie sie nicht.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Anzeigeoption</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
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
        <translation>Position</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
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
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Projektor-Setup</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Projektionsmodus</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Tisch vorne</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Decke vorne</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Tisch hinten</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Decke hinten</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Autom. Quellensuche</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Autom. Ausschalten</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Autom. Einschalten</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Leinwandformat</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Fernbedienungssensor</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>PIP-Option</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>PIP-Eingang</translation>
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
        <translation>Komponenten-BNC</translation>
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
        <translation>Neues Element</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>PIP-Position</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D-Format</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Oben und unten</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Bildsequenziell</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Augen tauschen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Dunkelzeit</translation>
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
        <translation>Sync-Verzögerung</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Sync-Referenz</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Kühlbedingung</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Freie Neigung</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Große Höhe</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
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
        <translation>Wasserpumpe U/min</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Standby-Leistung</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Netzwerkmodus</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Änderung der Netzwerkkonfiguration kann die Verbindung unterbrechen. Bitte suchen Sie den Projektor danach erneut.&lt;/p&gt;&lt;p&gt;Manche Systeme müssen eventuell neu gestartet werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Startlogo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>In Projektor schreiben</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Projektor-Befehlssteuerung</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Alle Einstellungen des Projektors werden auf die Werkseinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Netzwerkeinstellung übernehmen</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>„%1“ ist keine gültige Adresse: Es werden vier Zahlen von 0 bis 255 benötigt, durch Punkte getrennt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>„%1“ ist keine gültige Subnetzmaske: Auf ihre Einsen dürfen nur noch Nullen folgen.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>Die Netzwerkkonfiguration wurde geändert.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Drücken Sie [OK], um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Drücken Sie [Abbrechen], um die Änderungen zu verwerfen.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Übertragung läuft...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Bitte warten, es wird geschrieben.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Socket konnte nicht gebunden werden
Er ist vielleicht schon gebunden, oder Sie benötigen Root-Rechte</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Befehlsfehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Programmierung starten</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Programmierung abgeschlossen.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Der Projektor gab keine gültige Adresse für den Logo-Upload an (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Der Projektor hat den Logo-Sendemodus abgelehnt.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Der Projektor hat das Schreiben des Logos abgelehnt.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>DBF-Senden wird nicht unterstützt. (Bitte CSV prüfen)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Programmierfehler.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Der Projektor hat den DBF-Sendemodus abgelehnt.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Fehlgeschlagen. Der Projektor wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB-Verbindung fehlgeschlagen, bitte prüfen Sie das USB-Kabel</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB-Kommunikation fehlgeschlagen, bitte prüfen Sie die Projektoreinstellungen</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Der Controller ist nicht in seinen Bootloader gewechselt.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>Löschen von Sektor %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Der Controller blieb nach dem Löschen von Sektor %1 beschäftigt.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Der Controller hat den Programmierbereich abgelehnt.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>Programmierung bei Byte %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Wird überprüft...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Überprüfung fehlgeschlagen: Die Prüfsumme des Controllers weicht von der des Logos ab.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Überprüfung OK!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Die Verbindung zum Projektor wird in 2 Minuten getrennt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Maximale Dateigröße</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Falsches Dateiformat (BMP-Datei erforderlich)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>Die Bildgröße muss %1 x %2 betragen</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Bilddateien (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>BMP-Ladefehler</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Eigenes Logo schreiben</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Möchten Sie das eigene Logo wirklich in den Projektor schreiben?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Dieses Modell wird leider nicht unterstützt.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Der Projektor hat seinen USB-Modus nicht eingeschaltet.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Die Logodatei fehlt oder ist beschädigt. Öffnen Sie das Logo erneut.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Eigenes Logo löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Möchten Sie das eigene Logo des Projektors wirklich löschen?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Das Logo hat %1 x %2 Pixel, die native Auflösung des Projektors ist %3 x %4: Der Projektor zeigt es möglicherweise nicht über den ganzen Bildschirm.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Das Logo %1 konnte nicht für den Projektor vorbereitet werden: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Öffnen Sie ein anderes Bild oder schaffen Sie Platz in %1 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Die Logodatei %1 kann nicht mehr gelesen werden.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Öffnen Sie das Logo erneut und schreiben Sie es dann in den Projektor.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Prüfen Sie, ob der Projektor eingeschaltet und erreichbar ist, und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Schreiben Sie das Logo erneut. Schlägt es wieder fehl, schalten Sie den Projektor aus und wieder ein und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Der Projektor hat auf den Löschbefehl nicht geantwortet.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Prüfen Sie, ob der Projektor eingeschaltet und erreichbar ist, und löschen Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Der Projektor hat die Datei nicht rechtzeitig angenommen. Prüfen Sie die Netzwerkverbindung zum Projektor und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Schließen Sie das Programm, das den Dateiübertragungsport belegt, und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Die Logodatei konnte nicht gelesen werden. Öffnen Sie das Logo erneut und schreiben Sie es dann in den Projektor.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Prüfen Sie die Netzwerkverbindung zum Projektor und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Der Projektor hat die Datei abgelehnt. Öffnen Sie ein Logo, das der Projektor annimmt (eine Bitmap in seiner nativen Auflösung), und schreiben Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Schreiben Sie das Logo erneut; schlägt es wieder fehl, schalten Sie den Projektor aus und wieder ein.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Die Befehlsdatei des Projektors hat keinen Befehl „%1“, den der Logo-Upload braucht.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Aktualisieren Sie die Befehlsdateien (Config, OTA) oder schreiben Sie das Logo mit einem Werkzeug des Projektorherstellers.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Die Befehlsdatei des Projektors hat keine Abfrage „%1“, daher ist die Adresse für den Upload unbekannt.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Aktualisieren Sie die Befehlsdateien (Config, OTA) und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Das Schreiben des eigenen Logos in %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Der Projektor hat auf den Befehl „%1“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Prüfen Sie die Netzwerkeinstellungen des Projektors und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Warten Sie, bis keine andere Übertragung zum Projektor läuft und er ein Bild zeigt, und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Öffnen Sie ein Logo, das der Projektor annimmt (eine Bitmap in seiner nativen Auflösung), und schreiben Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Warten Sie, bis keine Blend-Datei-Übertragung zum Projektor läuft, und schreiben Sie das Logo dann erneut.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Das eigene Logo wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Der Projektor %1 hat seinen USB-Modus nicht verlassen.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Schalten Sie den Projektor aus und wieder ein, bevor Sie ihn erneut verwenden.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Der Projektor hat das Einschalten seines USB-Modus abgelehnt.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Das eigene Logo wurde über USB in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Der Projektor %1 hat das Löschen seines eigenen Logos abgelehnt.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Das eigene Logo von %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Die Datei %1 ist %2 groß.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Die Grenze gilt für das für den Projektor umgewandelte Bild:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 Pixel mit 16 Bit pro Pixel ergeben %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Bilddateien (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Vom Projektor lesen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Hohe Helligkeit</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Farbtemp.</translation>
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
        <translation>Nativ</translation>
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
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Dynamisches Schwarz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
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
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildaustastung</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Bildglättung</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Licht-aus-Timer</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Standbild</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Eingangsabgleich</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Fehler beim Speichern der Einstellungsdatei!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Die Projektdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Die Projektdatei %1 ist kein gültiges XML (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Die Projektdatei %1 ist kein gültiges XML (Zeile %2, Spalte %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Die Projektdaten für %1 können nicht als XML geschrieben werden (%2); die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>„%1“ ist kein gültiger Projektname.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Es ist kein Projektordner festgelegt.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Die Projektorliste kann nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Es ist keine Projektdatei festgelegt.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Der Ordner %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Die Datei %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Eine Einstellung der Kategorie „%1“ hat keinen Namen und kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>sein Ordner %1 nimmt keine neuen Dateien an (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Erstellen in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Projekt existiert bereits.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Der Gruppenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Namen dürfen kein Komma und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>„Found“ ist für gefundene Projektoren reserviert.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP existiert bereits.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Namen dürfen keine Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Layout bearbeiten</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Projektor löschen</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Projektor hinzufügen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Projektor bearbeiten</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Projektoreinstellungen lesen</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Gruppeneinstellungen lesen</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Projektoreinstellungen schreiben</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Gruppeneinstellungen schreiben</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Die Datei konnte beim Öffnen nicht gelesen werden und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Speichern fehlgeschlagen
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>Wird in dieser Gruppe NICHT gespeichert!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Gruppe existiert bereits.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Mindestens eine Gruppe ist erforderlich.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Gruppe „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Möchten Sie den Projektor „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>Der Vorgang wurde übersprungen, da alle Projektoren offline oder im Standby sind</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Der Projektor ist offline oder im Standby.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Einstellungen in Projektor schreiben</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Nächster Schritt: Klicken Sie auf einen Projektor einer Gruppe, um ihn auf der Seite „Anpassen“ zu bearbeiten.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Nächster Schritt: Ziehen Sie die Projektoren aus „Found“ auf eine Gruppe. Für eine neue Gruppe klicken Sie mit der rechten Maustaste auf „Found“ und wählen „Gruppe hinzufügen“.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Noch kein Projektor gefunden: Prüfen Sie die Netzwerkkarte in der Ecke des Menübands („Lokale IP-Schnittstelle“); Beamdesk sucht erneut, sobald sie geändert wird.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektorliste</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Gruppen und Projektoren werden auf der Seite „Verwaltung“ hinzugefügt, bearbeitet und gelöscht.</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Warping anzeigen</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Warping ausrichten</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Sie haben zuvor keine Kalibrierung durchgeführt</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Netzwerkverbindungsfehler</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Bitte prüfen Sie den folgenden Punkt</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektorverbindung.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Netzwerkverbindung</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>Das gespeicherte Anzeige-Layout ist ungültig</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Es kann keine Warping-Datei gesendet werden</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Die Ergebnisdateien von %1 konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Das Projekt hat das Ergebnis von %1 nicht übernommen</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Das Blending-Ergebnis von %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Projektorfehler</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>Der Projektorstatus ist aus.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Sie haben zuvor keine Kalibrierung durchgeführt.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Klicken zum Ein-/Ausschalten</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Geplante Aufgabe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Häufigk. / Alle</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Letzte Ausführung</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Bearb. / Lösch.</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Aktueller Zustand</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Geplante Aufgabe löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Möchten Sie diese geplante Aufgabe wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Kein Programm auf diesem Computer kann %1 anzeigen.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Das Dokument %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 läuft bereits!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>der Projektor hat die Maske nicht übernommen</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>Maske in Speicher %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>der im Projekt gespeicherte Warp passt nicht zum Panel dieses Projektors</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>die Befehle des Projektors kennen keine Netzwerk-Dienstadresse</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>der Projektor hat &quot;%1&quot; abgelehnt</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>der Projektor nannte keine Adresse für seinen Dateidienst (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>keine Antwort auf &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>der Projektor hat die Warp-Datei nicht übernommen</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>Custom Warp in Speicher %1</translation>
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
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Update-Info</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-Burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-Burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Farbbalken</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1 von %2 Befehlen ohne Antwort</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Fehlgeschlagen: %1 von %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>ein Eintrag hat keinen Namen</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>der Eintrag „%1“ hat einen absoluten Pfad</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>der Eintrag „%1“ verlässt seinen Ordner</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>der Eintrag „%1“ ist ein Link</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>es ist kein lesbares ZIP-Archiv</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>das Archiv ist leer</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>es entpackt sich zu %1 Bytes, mehr als der freie Platz in %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>es konnte nicht nach %1 entpackt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>„%1“ landete außerhalb von %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>der Server antwortete %1 %2 für %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>ohne Status</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 ist keine https-Adresse</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>seine gelistete Größe ist keine Byteanzahl</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>seine gelistete SHA-256 besteht nicht aus 64 Hex-Ziffern</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>der Download wurde abgebrochen (%1 von %2 Bytes)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>seine Größe beträgt %1 Bytes, die Liste nennt %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>seine SHA-256 weicht von der Liste ab</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>der Server gab keine Länge zur Prüfung an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>„%1“ ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>„%1“ ist keine https-Adresse</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Warping anzeigen</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Warping ausrichten</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: Für diesen Projektor ist im Projekt kein Speicher für freies Warping abgelegt, es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: Für diesen Projektor ist im Projekt kein Speicher für freies Warping abgelegt, es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: Der Projektor verwendet keinen Speicher für freies Warping, es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: Das freie Warping wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: Das freie Warping wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Abgebrochen: Das freie Warping von 1 Projektor wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Abgebrochen: Das freie Warping von 1 Projektor wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Abgebrochen: Das freie Warping von %1 Projektoren wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Abgebrochen: Das freie Warping von %1 Projektoren wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: Der Projektor hat keinen Speicher für freies Warping, es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: Der Projektor hat keinen Speicher für freies Warping, es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Der Projektor hat keine Adresse.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Die Befehlsdatei des Projektors enthält keinen Befehl „%1“.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Der Projektor kennt den Befehl „%1“ nicht.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Der Projektor hat den Befehl „%1“ abgelehnt.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Warten Sie, bis der Projektor ein Bild zeigt und keine andere Übertragung zu ihm läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Der Projektor hat auf den Befehl „%1“ nicht geantwortet.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Sein Editor wurde inzwischen geschlossen.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Prüfen Sie, ob der Projektor eingeschaltet und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Der Projektor gab keine gültige Adresse für die Übertragung an (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Prüfen Sie die Netzwerkeinstellungen des Projektors und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>Im Projekt ist für ihn kein Speicher für freies Warping gewählt.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Der Projektor verwendet keinen Speicher für freies Warping.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Für ihn ist kein Speicher für freies Warping gewählt.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Der Projektor hat die Übertragung nicht rechtzeitig abgeschlossen.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Der Projektor hat auf den Befehl „%1“ nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Der Projektor hat keinen Speicher für freies Warping.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Sein Netzwerkmodus konnte nicht zurückgesetzt werden, er ist vielleicht noch im Servicemodus: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>Die Ansicht zeigt ihn nicht, daher konnte seine Verzerrung nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Ungültige Datei für freies Warping.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Tastenkürzel für freies Warping:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Knoten oder Linie um %1 Pixel verschieben.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Knoten oder Linie um %2 Pixel verschieben.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Knoten oder Linie um %3 Pixel verschieben.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Knoten oder Linie auswählen.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Projektor auswählen.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Alle Knoten auswählen.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Bitte wählen Sie den gewünschten Bereich per Mausklick aus:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Mobile IP-Adresse  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>PC-IP-Adresse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP-Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Schnellberechnung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Projektor hinzufügen</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Möchten Sie das Mosaik
automatisch einrichten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
