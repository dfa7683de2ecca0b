<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Varning: det här datorprogrammet skyddas av upphovsrättslagar och internationella avtal. Otillåten kopiering eller distribution av programmet eller delar av det kan leda till allvarliga civil- och straffrättsliga påföljder och kommer att beivras i största möjliga utsträckning enligt lag.</translation>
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
        <translation>Modell som stöds</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Med ensamrätt.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Versionsinformationen kan inte visas.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Hörnjustering</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Övre</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Vänster H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Vänster V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Höger H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Höger V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Linjäritet</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Nåldyna</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Keystone H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Keystone V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Kastförhållande</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Båge</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Väggens hörn</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Hörnläge</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Övre X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Övre Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Nedre X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Nedre Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Vänster X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Vänster Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Höger X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Höger Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Blanking</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP saknas</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Den här projektorn stöder inte hämtning av DBF-fil</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Den här projektorn stöder inte hämtning av DBD_BIAS-fil</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF-filen är skadad (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Den här projektorn stöder inte överföring av DBF-fil</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Den här projektorn stöder inte överföring av DBD_BIAS-fil</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Den här projektorn kan inte radera DBF (Gain)-filen.</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Den här projektorn kan inte radera DBF (Bias)-filen.</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Projektorn avvisade DBF (Gain)-filen.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Projektorn raderade inte DBF (Gain)-filen.</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Blend Bias-filen är tom.
Vill du rensa Blend Bias-data på datorn?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Projektorn avvisade DBF (Bias)-filen.</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Projektorn tog inte emot DBF (Bias)-filen.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Projektorn raderade inte DBF (Bias)-filen.</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Blend Gain-innehållet är tomt.
Vill du rensa Blend Gain-data på datorn?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>DBF-filen som togs emot från projektorn är skadad (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Blend Bias-filen är tom.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp-fel: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tidsgräns för kommando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Projektorn svarade inte (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Vänta medan skrivningen pågår.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Läsningen är klar.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Programmeringsfel.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Skrivningen är klar.</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 är ingen projektoradress</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 har ingen filtjänstadress (sista delen är 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>filtjänstadressen för %1 skulle bli broadcastadressen %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>inget filnamn valdes</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>kalibreringsresultatet %1 kan inte läsas</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kan inte skrivas</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 stängde inte sin slutare: kommandot avvisades eller besvarades inte.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 öppnade inte sin slutare: kommandot avvisades eller besvarades inte.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>Inget fångades med den. Kontrollera projektorn och dess nätverksanslutning och gör sedan om steget.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorfel</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>Blandningsbredden &quot;%1&quot; för %2 är inget tal</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 ställer &quot;%2&quot; från %3 till %4, inte till %5 (blandningsbredd %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Kantblandningsfel</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>Inget skickades till projektorerna. Välj en mindre blandningsbredd.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Använd projektorer av samma modell</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Layoutfel</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Fyll layouten</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Minst två projektorer behövs</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Metodfel</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Välj en metod</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Projektorerna stöder inte den här funktionen</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Återställ först mosaiken och uppdatera HDMI-utgången</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Projektorernas upplösningar skiljer sig</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Projektorn är avstängd</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Anpassad warp stöds inte</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Kameraassistans</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Överföringsfel</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Kommandofel</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Okänt kommando</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP saknas</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tidsgräns för kommando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Tillbaka </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Nästa      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Välj funktion</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Skärmjustering</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Bildmatchning</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Stapling</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Warp + blandningsområde</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Blandningsområde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Verkställ kalibreringsresultat</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Justera geometriinställningarna automatiskt efter målytan vid flerprojektorvisning.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Justera nyans, mättnad, förstärkning och ljusstyrka med kamerahjälp för enhetliga färger vid flerprojektorvisning.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Korrigera geometriinställningarna automatiskt i det fasta området vid stapling av flera projektorer.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Kamera  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Projektorgrupp  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Bildskärmsutgång  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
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
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Intresseområde</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Håll ned = autorepetition</translation>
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
        <translation>Steg</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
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
        <translation>Tröskel </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Bildtröskel</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Radietröskel</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Cirkelmarginal</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Börja samla in information</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Avbryt   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Justeringsläge</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Nodval</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Vänster övre</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Höger övre</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Vänster nedre</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Höger nedre</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Mitten övre</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Mitten nedre</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Inställningar för blandningsområde</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmönster</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Geometrimönster</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Enfärgsmönster</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Testmönster </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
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
        <translation>Gul</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Röd förstärkning</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Ljuseffekt </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Grön förstärkning</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Färgtemperatur</translation>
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
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Blå förstärkning</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Utgångsläge       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Objektivstyrning  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Kamerafiltrering    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Finjustera    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Starta kalibrering</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Fel i nätverksanslutning</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Kontrollera följande punkt</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektoranslutning.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Nätverksanslutning</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Byt kamera</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Kamerafel – St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Ange en användbar kamera</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Kamerafel – St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Ange en tillgänglig kamera</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Kamerafel</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Anslutningsfel</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Kontrollera anslutningen</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Layoutfel</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorfel</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Mättn.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Slutför </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Spara nätfil</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Exportfel</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>Nätet för %1 exporterades inte</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Mappfel</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Kalibreringsmappen kan inte skapas</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Fyll hela layouten med projektorer</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Visningsfel</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Välj rätt visningsenhet</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Funktionsfel</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Välj en funktion</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Välj en tillgänglig kamera</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Placera mer än en projektor i layouten</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autokalibrering</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Vill du utföra kalibreringen?</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Alla inställningar återställs.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Projektorerna stöder inte den här funktionen.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Mosaikfel</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Återställ mosaiken: tryck på standardknappen bredvid funktionslistan</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Kontrollera att inställningarna passar för kalibrering</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Mer än en utgång</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Inte samma bildskärmsutgång</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Projektor %1 av %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Verifierar, vänta.</translation>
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
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Båge</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>Auto 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Ljus</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Tak, fram</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Tak, bak</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schackmönster</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängd</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kall</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Färgstaplar</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Färgtemperatur</translation>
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
        <translation>Sval</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Kyls ned</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Hörnjustering</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM-sim.</translation>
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
        <translation>Detalj</translation>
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
        <translation>Ned</translation>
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
        <translation>Fel</translation>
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
        <translation>Bildsekventiell</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Fri form (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Fram + bak</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fullt</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Fullt (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Förstärkning och lyft</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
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
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begränsat</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Begränsat (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Långt kast</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Manuell färgmatchning</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Minne 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Minne 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Minne 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Annat, se modell</translation>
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
        <translation>Nåldyna</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Bak</translation>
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
        <translation>Röd</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Kort kast</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Sida vid sida</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Vänteläge</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Byt plats</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Övre vänster</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Över/under</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST-objektiv</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Användare 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Användare 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Användarmappning</translation>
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
        <translation>Väggens hörn</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Varm</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Värms upp</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Vit ”full”</translation>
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
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:Kategori</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Funktionsnamn</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP-kommando</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Återställ inställningar för aktuellt bildläge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Återställ färginställningar</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Nyans, mättnad och förstärkning ställs in i färgläget ”%1”: välj det under ”%2”.</translation>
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
        <translation>Välj färg</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Färgrymd</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI-område</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI-format</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Färgomfång</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Automatiskt testmönster</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Färgtemp.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Lyft</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildmaskering</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Vill du fortsätta?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Alla inställningar för det aktuella bildläget återställs. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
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
        <translation>Gul</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>projektor %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>vitts rödförstärkning</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>vitts grönförstärkning</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>vitts blåförstärkning</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>en vitförstärkning</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>rödförstärkningen</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>grönförstärkningen</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>blåförstärkningen</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>cyanförstärkningen</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>magentaförstärkningen</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>gulförstärkningen</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>färgens förstärkning</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>inte närmare: de tidigare värdena återställdes</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>korrigeringen stabiliserades inte</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Hur långt isär projektorerna ligger (kamera, före och efter):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Projektorernas vitt skiljer sig mer än vitförstärkningarnas matchningsfönster kan väga upp: ljuseffekten hos de ljusare, på den här sidan, för dem närmare varandra.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Kamerans ljusavtagande mot bildens kanter mättes och räknades bort (upp till %1 % i de mätta områdena).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Kamerans ljusavtagande mot bildens kanter mättes: under 0,5 % i de mätta områdena.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>Kamerans ljusavtagande mot bildens kanter kunde inte mätas: en del av en skillnad kan komma från kameran.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>matchningsfönstren kan inte utjämna resten</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 kan inte utjämna resten inom sitt matchningsfönster %2..%3 (%4 på %5, %6 på %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 kan inte utjämna resten inom sina matchningsfönster (%2 på %3 av %4..%5, %6 på %7 av %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Färgerna kontrolleras</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Kamerans mätningar passar inte det som begärdes (en nivå över 255 eller ett annat antal punkter).
Kontrollera kameran och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>Kameran svarade inte: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>Kameran svarar inte på sina mätningar.
Kontrollera kameran och dess adress och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>Kameran ser lite ljus från %1 i vitt.
Kontrollera att dess slutare är öppen och att den visar sin bildskärmsutgång, och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>Kameran ser %1 knappt ljusare i vitt än i svart.
Mörklägg rummet eller höj kamerans exponering och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>Kameran såg aldrig %1 visa den begärda färgen.
Kontrollera att varje bildskärmsutgång matar sin projektor och börja sedan om.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 tog inte emot en återställd färginställning.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 tog inte emot en färginställning (avvisad eller inget svar).
Kontrollera projektorn och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>Kameran klippte vid 255: dess ljus sänktes till %1 Hz, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>Kameran klipper vid 255 även med sitt minsta ljus.
Dämpa projektorerna eller flytta kameran längre bort och börja sedan om.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>Kamerans bild klipps vid 255 i projektorernas områden.
Sänk kamerans exponering och börja sedan om.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Färgmatchningen avbröts: färginställningarna återställdes.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Färginställningarna återställdes till hur de var.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Färgmatchning</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG-kalibrering vit</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG-kalibrering röd</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG-kalibrering grön</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG-kalibrering blå</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG-kalibrering cyan</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG-kalibrering magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG-kalibrering gul</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>Inga bilder kommer från kameran.
Kontrollera att kameran är på och skickar sina bilder och börja sedan om.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>Kameran ser fortfarande den föregående projektorns område.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Brusfel</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Justera tröskeln så att bruset från omgivningsljuset minskar, eller släck ljuset</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Färgresultatet för %1 kan inte skrivas</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>färgsteg</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>avvisat</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>inte besvarat</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Fel i nätverksanslutning</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Dessa projektorer tog inte emot alla färginställningar</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Grundläggande</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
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
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Kantblandning</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometri</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskering</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Anpassad logotyp</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Ingångsval</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Omsynkronisera</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildmaskering</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmönster</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schackmönster</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rutmönster</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Färgstaplar</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Spara loggfil som</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Fel när loggfilen skulle sparas!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Anpassad logotyp</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Ursprunglig upplösning</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Skriv till projektor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Kommandofel</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Okänt kommando</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP saknas</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tidsgräns för kommando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Spara warp-fil</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Warp-filer (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Visa warp-fil</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Det går inte att öppna filen för anpassad warp.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Öppna korrigeringsfil</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Det gick inte att öppna filen.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT-nätets punkter saknas.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>det gick inte att öppna filen för skrivning.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Ogiltig fil för projekt med anpassad warp.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Nätfiler (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Öppna nätfil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Warp-projektet kunde inte sparas som fil:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Warp-projektet har sparats som fil:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Spara nätfil</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Nätfiler (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>Nätet har sparats som fil:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Warp-filen kunde inte skrivas: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>Warpen kan inte beräknas: rader eller kolumner i rutnätet korsar eller vidrör varandra. Flytta kontrollpunkterna vid %1 (räknat från övre vänstra hörnet) så att de inte längre gör det; warpen skrevs inte.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Warpen kan inte skrivas: den når (%1, %2), utanför det område som projektorn kan hantera. Flytta kontrollpunkterna vid %3 (räknat från övre vänstra hörnet) tillbaka mot panelen; warpen skrevs inte.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Nätfilen %1 flyttar warpen till (%2, %3), utanför det område som projektorn kan hantera; den öppnades inte.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>Redigeraren för %1 visar ingen warp: ingen warp skapades, inget skickades till projektorn. Öppna eller återställ warpen först.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Justera markerade rutnät</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Återställ markerade rutnät</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Symmetriska radrutnät</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Symmetriska kolumnrutnät</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Jämna radrutnät</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Jämna kolumnrutnät</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Lägg till vertikal linje</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Lägg till horisontell linje</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Radera vertikal linje</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Radera horisontell linje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Kommandofel</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Ogiltig fil för anpassad warp.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Åtgärden överskred tidsgränsen</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Det gick inte att binda socketen
Den kanske redan är bunden, eller så krävs root-behörighet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Projektorns kommandofil har inget kommando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektorn svarade inte på kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Kontrollera att projektorn är på och nåbar och försök sedan igen.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Projektorn känner inte till kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Kommandot &quot;%1&quot; kunde inte skickas: projektorn har ingen adress.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Projektorn avvisade kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Vänta tills projektorn visar en bild och ingen annan överföring pågår till den, och försök sedan igen.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Warpfilen kunde inte skapas, inget skickades.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Inget mottagningskommando passar projektorns Smooth Picture-inställning.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Överföringen stoppades.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Projektorn skickade en ogiltig fil (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Skriv en warp till projektorns minne och läs den sedan igen.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Kontrollera nätverksanslutningen till projektorn och försök sedan igen.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Det gick inte att läsa filen %1 från projektorn (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Det gick inte att skicka filen %1 till projektorn (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Skriv till projektorer</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Den anpassade warpen har skrivits till projektorn.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>Det gick inte att skriva den anpassade warpen.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Den anpassade warpen visas på projektorn.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>Det gick inte att visa den anpassade warpen.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Den anpassade warpen har lästs från projektorn.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>Det gick inte att läsa den anpassade warpen.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Det anpassade warp-minnet har rensats.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>Det gick inte att rensa det anpassade warp-minnet.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Greppunkten visas på projektorn.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>Det gick inte att visa greppunkten.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Det gick inte att skriva den anpassade warpen till %1.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Det gick inte att läsa den anpassade warpen från %1.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Inget skrevs till %1.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Inget lästes från %1.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Inte skriven till %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Inte läst från %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Utelämnad %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Inte skriven, eftersom överföringen stoppades: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Inte läst, eftersom överföringen stoppades: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Skriven till projektorerna: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Läst från projektorerna: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>Vyn visar ingen projektor: inget skrevs.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>Vyn visar ingen projektor: inget lästes.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Det gick inte att visa den anpassade warpen på %1.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Det gick inte att rensa minnet för anpassad warp på %1.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Det gick inte att visa greppunkten på %1.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Skriv till projektorer</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Styrning av anpassad warp</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Skriv till projektor</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Kolumner (2–33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Rader (2–33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetrisk</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Fästläge</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Spridningsläge</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Återställ nät</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Uppdatera warp efter ändrad bildutjämning</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Nodfärg</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Nodkantsfärg</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Nodkant</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Färg för markerad nod</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Markerad nod</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Kantfärg för markerad nod</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Markerad kant</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linjefärg</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Förinställning</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG vit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Warp-fil</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Öppna nätfil</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Spara nät som</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Förflyttningssteg med tangentbord</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Kolumner (%1–%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Rader (%1–%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Övre</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>Upplösningen kan göra att den befintliga warpen ändras.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Vill du ändra?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Nätfiler (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>Användarminne %1 är tomt.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Uppdateringsinfo</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Projektorn svarade med minne %1, som inte finns.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Användare 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Användare 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Markera nod eller linje.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Välj projektor.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Markera alla noder.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometri</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Inte läst</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>kortare än ett huvud</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>storleksfälten är oläsbara</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>klass %1 med %2 x %3 är ingen panelgeometri</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>kontrollsumma för huvud</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>kontrollsumma för innehåll</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kan inte öppnas</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>större än någon blandningsfil</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Nytt projekt</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Nytt projekt misslyckades</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projektet finns redan.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Lägg till projektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppnamn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Lägg till en grupp först.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Ny schemalagd uppgift</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>En gång</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Varje vecka</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Redigera schemalagd uppgift</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Välj en dag.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Tis</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Tors</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Lör</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sön</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 finns inte här: den natten ställs klockan fram förbi den tiden. Välj en annan tid eller ett annat startdatum.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Spara i</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Säkerhetskopiera inställningar ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>inga inställningar är kända för den här projektorn, ingen fil skrevs</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>ingen fil skrevs</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>filnamnet %1 kan inte användas</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>filen %1 kunde inte skrivas</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Vissa projektorer säkerhetskopierades inte:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Nätverkskonfig.</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Lokalt IP-gränssnitt</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Använd den här IP-adressen för att ansluta till mål</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Max. antal mål att söka</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Maximalt antal mål att söka</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-port</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP-port RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP-port TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Spara och stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Ange en port från 1 till 65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Inget gränssnitt hittades</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Skriv till projektor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Filen hittades inte.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Radera projekt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Vill du radera det här projektet?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Projektet kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Läs projektorinställningar</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Spara i</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Säkerhetskopiera inställningar ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>inga läsbara inställningar är kända för den här projektorn</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>inte sparat i projektet (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Vissa inställningar kunde inte läsas in i projektet:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Byt namn på grupp</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppnamn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Gruppen finns redan.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Namnbyte misslyckades</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Redigera projektor</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Projektornamn</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Redigering misslyckades</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Återställ inställningar ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>ingen adress</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>De här säkerhetskopiorna gjordes för en annan projektor:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Vill du återställa dem ändå?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>ingen säkerhetskopia vald</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 är ingen säkerhetskopia</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>värden med styrtecken avvisades: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Vissa projektorer återställdes inte helt:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (gjord för %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projektet finns redan.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Vill du skriva över den?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Projektet kunde inte skrivas över.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP-adressintervall</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ogiltig IP-adress.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Ogiltigt IP-intervall: den andra IP-adressen måste vara större än eller lika med den första.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Användarinställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Intervall för statusavläsning</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Sök efter uppdateringar vid start</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Kommandofiler</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Loggplats</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Öppna loggmapp</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Rensa logg</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Spara logg</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Spara och stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Skriv inställningar till projektor</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Återställ inställningar ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>projektet kunde inte läsas (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>värden med styrtecken avvisades: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Vissa inställningar kunde inte skrivas till projektorerna:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 inte skrivet</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 inte skrivet (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Skrivet:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>inställningar (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Övre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF-överföring</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Inte läst</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Kantblandning av</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF-filen är skadad (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF-filen matchar inte den aktuella projektorns upplösning.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Hämta DBF innan du sparar som DBF-fil.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Hämta DBF Bias innan du sparar som DBF Bias-fil.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Blandningsfilen för %1 kan inte gå till %2: välj den projektorn först.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Öppna en DBF Blend-fil före åtgärden.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Öppna en DBF Bias-fil före åtgärden.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Läs grupp</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Kantblandning</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Justeringsmönster</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Projektorposition</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Blandningsbredd</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Övre</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Höjning av svartnivå</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Område för svartnivåhöjning</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Övre vänster X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Övre vänster Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Övre höger X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Övre höger Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Nedre vänster X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Nedre vänster Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Nedre höger X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Nedre höger Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Blandningens startposition</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Enhetlighet</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Placering X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Placering Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Röd förstärkning</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Grön förstärkning</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Blå förstärkning</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Användarmappning</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Överför fil</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Blandningsförstärkning</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Blandningsoffset</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Skicka DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Hämta DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Radera DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Öppna DBF (Gain)-fil</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Spara DBF (Gain) som</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Lyft uppåt</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Skicka DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Hämta DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Radera DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Öppna DBF (Bias)-fil</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Spara DBF (Bias) som</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S-kurva</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Färgtemp.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Ljuseffekt</translation>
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
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF-filer (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias-filer (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Skriv DBF (Gain)-fil</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Vill du skicka DBF (Gain)-filen till projektorn?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Skriv DBF (Bias)-fil</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Vill du skicka DBF (Bias)-filen till projektorn?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Radera DBF (Gain)-fil</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Vill du radera DBF (Gain)-filen i projektorn?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Radera DBF (Bias)-fil</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Vill du radera DBF (Bias)-filen i projektorn?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Spara DBF-fil</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Spara DBF (Bias)-fil</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: inget svar inom %2 s</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: inte ansluten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (kommando %2 av %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: anslutningen stängdes innan %2 besvarades</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: inget svar på %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Gruppläsning: %1 lästes inte</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Dessa projektorer lästes inte:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Initieringen misslyckades</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Fläkten låst (rotationsfel)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Fel på fläkthastighet (för hög eller för låg)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Kommunikationsfel</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Inget fel</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD-fel</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD-fel</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Sekvensfel</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Livslängden överskriden</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Tändningsfel</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Spänning (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Fel på färgsensor</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Färgsensorn är inte ansluten</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Systemfläkt (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Fläkt (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Färghjul</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Fosforhjul</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Rotationsfel</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Läsfel</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Miljökontrollen misslyckades</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Temperatursensor</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Temperatursensor vid luftintag</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD-temperatursensor</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Temperatursensor vid luftintag 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Initieringsfel (eller ej identifierad)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>För hög temperatur</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Låg temperatur</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Förregling</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Luckan är öppen</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Termiskt avbrott</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Termisk status 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Termisk status 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Termisk status 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Termisk status 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Termiskt avbrott har utlösts</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>System-EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Läs-/skrivfel</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Kontrollsummefel</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>Värd-MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>Värd-MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Port 0-fel</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Port 1-fel</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Port 2-fel</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Port 3-fel</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Skalare</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>OSD kunde inte läsas in</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Digital mottagare</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC-avkodare</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS-sändare</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>GPIO-utökning</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Warp-krets</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Fläktdrivare</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Motorkort</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Systemvy</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45-kort</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Trycksensor</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G-sensor</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Laserbank</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Laserdiod</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Vattenpump</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>För låg hastighet</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>För hög hastighet</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (MCU för vänteläge)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C-fel</translation>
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
        <translation>Förbereder export</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Steg:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Skriv till projektorer</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Dess aktiva warp är okänd: det är inte den anpassade warpen.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Dess aktiva warp är %1, inte den anpassade warpen.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Ställ in en layout (Layout -&gt; Redigera)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Den här funktionen kräver OSD-användning.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Vill du spara ändringarna i projektorn innan du lämnar?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Samla in kalibreringsparametrarna</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Kontrollera och ändra dessa parametrar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Tröskelvärde</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Radietröskel</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Cirkelmarginal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3-kontroll: %1: ingen kamerabild.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3-kontroll: %1: %2 punkter i %3 hela rader hittades; 9 punkter i 3 rader väntades.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Verifieringskontroll: %1: ingen kamerabild.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Verifieringskontroll: %1: 3 x 3-bedömningen gav inga detekteringsparametrar.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Verifieringskontroll: %1: %2 former hittades i verifieringsmönstret; minst 30 väntades.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Verifieringskontroll: %1: %2 punkter hittades i verifieringsmönstret; minst 90 väntades.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Verifieringskontroll: %1: ingen 3 x 3-bedömning att ordna punkterna efter.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Verifieringskontroll: %1: de %2 hittade punkterna kunde inte ordnas.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Kamerafel - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Ändra tröskelvärdet och kameraparametrarna.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Samla in parametrarna</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Kontroll av mönster %1: %2: ingen kamerabild.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Kontroll av mönster %1: %2: ingen 3 x 3-bedömning att hitta dess punkter efter.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Filtrera punkter</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Kontroll av mönster %1: %2: %3 punkter hittades; minst 90 väntades.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Kontroll av mönster %1: %2: den gula bedömningspunkten finns inte bland de %3 hittade punkterna.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Kontroll av mönster %1: %2: %3 av de %4 hittade punkterna passar rutnätet; minst 150 väntades.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Karta TP%2 klar</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Punktmönstren för %1 stämmer inte överens: mönster %2 ligger %3 kamerapixlar från de andra.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Punktmönstren för %1 stämmer inte överens med varandra.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>Inget skickades till projektorerna. Håll kameran och duken stilla, kontrollera tröskelvärdet och verifiera igen.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Sammanfogningskontroll: %1: punkterna runt hörncellerna i det sammanfogade rutnätet saknas.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Kamerafel - sammanfogning av punkter</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Sammanfogningskontroll: %1: mönster %2 ligger %3 kamerapixlar från de andra.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Sammanfogningskontroll: %1: de fyra mönstren stämmer inte överens.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Sammanfogningskontroll: %1: kartorna kunde inte beräknas ur de hittade punkterna.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Sammanfogningsfel</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Mappningskontroll: %1: %2 av %3 målnoder ligger på dess upptäckta punkter.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Mappningskontroll: %1: %2 av %3 målnoder ligger på dess punkter; blandningen, %4 pixlar, är bredare än den smalaste överlappningen, %5 pixlar.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Mappningskontroll: %1: dess målområde mappades inte.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Kontroll av warptabeller: %1: warptabellerna kunde inte beräknas ur dess noder.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Kontroll av warpfil: %1: dess warpfil kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Warpfilen kan inte skrivas</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Kontrollera följande punkter.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Kamerainställning</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projektorer</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Kamerans position</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Val av ingångar</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Kontroll av blandningsceller: %1 ligger inte i någon cell i layouten %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Kontroll av blandningsceller: %1 av %2 projektorer ligger i en cell i layouten %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Kontroll av sida vid sida: %1 av %2 projektorer har kartor; en vägg kräver två.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Överlappningskontroll: %1 och %2 överlappar inte (0 pixlar, 0 %); en blandning kräver en överlappning på minst %3 pixlar (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Överlappningskontroll: %1 och %2 överlappar med %3 pixlar (%4 %); en blandning kräver minst %5 pixlar (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Staplingskontroll: %1 av %2 projektorer har kartor.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Staplingskontroll: inget område som alla %1 projektorer täcker.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Målpositionen kan inte nås</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Målpositionen kan inte nås</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 ligger delvis utanför kamerans bild: dess bild når cirka %2 kamerapixlar förbi vänsterkanten (%3 % av den syns inte).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 ligger delvis utanför kamerans bild: dess bild når cirka %2 kamerapixlar förbi överkanten (%3 % av den syns inte).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 ligger delvis utanför kamerans bild: dess bild når cirka %2 kamerapixlar förbi högerkanten (%3 % av den syns inte).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 ligger delvis utanför kamerans bild: dess bild når cirka %2 kamerapixlar förbi nederkanten (%3 % av den syns inte).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>Den del som kameran inte ser mäts inte. Vrid kameran eller flytta objektivet tills kameran ser hela bilden och verifiera igen, eller fortsätt med Nästa.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Ingångsval</translation>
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
        <translation>Bildmaskering</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmönster</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schackmönster</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rutmönster</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Färgstaplar</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Ingångsval</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Uppdateringsinfo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Layoutredigerare</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Spara och stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Filen innehåller oläsbara data.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>måste vara mindre än eller lika med</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Det gick inte att spara
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Dra varje projektor från listan till en cell i layouten.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektivlås</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Objektivstyrning</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Håll ned = autorepetition</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrera objektiv</translation>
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
        <translation>Flytta objektivet uppåt</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Flytta objektivet nedåt</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Flytta objektivet åt vänster</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Flytta objektivet åt höger</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Fokus närmare</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Fokus längre bort</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Finjustera objektivet uppåt</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Finjustera objektivet nedåt</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Finjustera objektivet åt vänster</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Finjustera objektivet åt höger</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Finzooma in</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Finzooma ut</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Finjustera fokus närmare</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Finjustera fokus längre bort</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Stoppa objektivet</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektivlås</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Minne 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Minne 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Minne 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Minne 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Minne 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Minne 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Minne 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Minne 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Minne 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Minne 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Objektivminne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Objektivtyp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Ej UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Ta bort stödfästet innan du kör</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrera objektiv</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Vill du köra ”Centrera objektiv”?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 avvisade inläsningen av objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 svarade inte på inläsningen av objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 avvisade sparandet i objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 svarade inte på sparandet i objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 avvisade rensningen av objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Projektorn %1 svarade inte på rensningen av objektivminnet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Projektorn %1 avvisade objektivminneskommandot.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Projektorn %1 svarade inte på objektivminneskommandot.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Kontrollera att projektorn är på och nåbar och försök sedan igen.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Ett minne som inte har någon objektivposition kan inte läsas in.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Flytta objektivet dit det ska och klicka först på &quot;Spara&quot;, eller välj ett annat minne.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Minne %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>det går inte att öppna filen</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>ingen bitmapp</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>huvudet är avkortat</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>informationshuvudet stöds inte</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>felaktiga dimensioner</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>pixeldata utanför filen</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>bitdjupet %1 bitar stöds inte</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>det går inte att läsa pixeldata</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>det går inte att läsa bilden</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>bilden är för stor</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>det går inte att avkoda bilden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>det går inte att skriva %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>den konverterade logotypen är för stor</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>det går inte att kopiera bilden</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>det går inte att skriva logotypfilen</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>fel vid inläsning av BMP</translation>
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
        <translation>Kantblandning</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometri</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Färgmatchning</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskering</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Övervakning</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Uppdatera status</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Blandning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Anpassad warp</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Onlineuppdatering</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Projektorer</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektorlista</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Hantering</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justera</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Lokalt IP-gränssnitt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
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
        <translation>TCP-felsökning</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Felkod</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Öppna konfigurationsplats</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellnamn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Ljustimmar 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Ljustimmar 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Filtertimmar</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Redigera mask</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Projektet har sparats.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Kontrollera alla</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>Schemaläggning är på.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Vill du slå på den här projektorn?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Vill du stänga av den här projektorn?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Vänta på statusuppdateringen om du klickar på [OK].</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Slår på:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Stänger av:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fel:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Inget svar@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Vill du slå på alla projektorer i den här gruppen?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Vill du stänga av alla projektorer i den här gruppen?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Slå på grupp ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Stäng av grupp ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>kommandon utförda!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Information exporterad!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Fel när loggfilen skulle sparas!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Ogiltig fil för Beamdesk-projekt.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Projektet har sparats som fil:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Uppdatera all status</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Kontakta oss med kommentarer, förslag och synpunkter &lt;br&gt;på hur vi kan göra saker bättre för våra kunder.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Söker mål       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Sökningen avbröts. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Hittat mål: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Uppdatera all status</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Inget UDP-svar!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Kontrollera status ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Projektet kunde inte sparas som fil:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Ingen uppdateringsserver är konfigurerad, så Beamdesk kan inte söka efter en nyare version.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Inget hämtades eller ändrades.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Ångra uppdatering</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Ångra den senaste uppdateringen av insticksfilerna</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Schemaläggning %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Öppna Beamdesk-projektfil</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Det gick inte att öppna filen.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL-länk: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Ångra filuppdatering</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Det finns inga filer att ångra.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Ångra uppdatering av filer</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Vill du ta bort de uppdaterade filerna?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Det går inte att öppna filen, kontrollera filbehörigheterna</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Uppdatera filer</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>All uppdatering är klar. Programmet måste startas om.
Vill du starta om nu?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk kunde inte startas om. Starta programmet själv.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Se till att du lämnar Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Vill du spara ändringarna i projektorn innan du lämnar?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Uppdatering pågår...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 lagrades inte: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Fel vid tolkning av JSON-fil.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Sök efter filuppdateringar</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Inga filer behöver uppdateras</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Filer kan uppdateras. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Uppdaterar %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>Det går inte att spara %1, kontrollera filbehörigheterna</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Fel vid uppdateringskontroll</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-fel</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Ett eller flera SSL-fel har inträffat:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Kalibreringen kan inte läsas in: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>Hjälpen kan inte visas.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Dessa projektorer svarade inte när deras status efterfrågades före kommandot:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Kommandot skickades till dem ändå; kontrollera att de är anslutna och har ström.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Dessa projektorer rapporterar ett fel och slogs inte om:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Projektet %1 kan inte sparas: %2. Dina ändringar behålls tills du sparar projektet under ett annat namn (Spara som).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Skrivskyddat projekt</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Projektfilen
%1
kan inte skrivas: %2.

Ändringar skulle inte sparas i den. Spara projektet under ett annat namn för att behålla dem, eller fortsätt med projektet skrivskyddat.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Fortsätt skrivskyddat</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>filen kan inte skrivas</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Ändringarna i projektet %1 kunde inte sparas i dess fil (%2).

Spara dem som ett projekt med ett annat namn?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Förkasta ändringar</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (osparade ändringar)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Koppla loss</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Statuskod</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Dessa projektorer har ingen ingång ”%1” och växlades inte:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Skriv till projektorer</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Masken skrivs till minne %1 i projektorn %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskering</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Minnet &quot;Av&quot; är valt för projektorn %1: ingen mask skrivs, dess maskering stängs av.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Projektorn %1 kunde inte växlas till minnet &quot;Av&quot;: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Minnet &quot;Av&quot; är valt för %1: ingen mask skrivs där, deras maskering stängs av.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>överföringen avbröts</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Inte skriven till %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Masken kunde inte skrivas till minne %1 i projektorn %2:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Inte läst från %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Minnet &quot;Av&quot; är valt för projektorn %1: det har ingen mask, inget läses. Välj först det minne som ska läsas.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>Masken har lästs från minne %1 i projektorn %2.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Masken kunde inte läsas från minne %1 i projektorn %2:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Skriven till projektorerna: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Läst från projektorerna: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Minnet &quot;Av&quot; är valt för %1: det har ingen mask, inget läses där.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>maskeringsvyn visar den inte</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Flera vyer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Läs från projektorer</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Skriv till projektorer</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Ångra åtgärd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Gör om åtgärd</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Redigera punkter</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Lägg till punkt</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Radera punkt</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Finjustering av inställning</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Finjustera markering</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Klipp ut markerad bitmapp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Kopiera markerad bitmapp</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Byt bild</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>Flytta längst fram</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>Flytta längst bak</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Justera horisontellt</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Justera markerade punkter horisontellt</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Justera vertikalt</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Justera markerade punkter vertikalt</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Kopiera vy</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Klistra in vy</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Rotera vyn 90° åt höger</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Rotera vyn 90° åt vänster</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Klistra in vy (spegla horisontellt)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Klistra in vy (spegla vertikalt)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Rotera vy</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importera bitmappsfil</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bitmappsfiler (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Redigera mask</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Det här maskeringsprojektet gjordes för en annan panelstorlek; projektorns panel är %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>Maskeringsprojektet anger en kantfärg som inte finns.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>En kant i maskeringsprojektet har fler än %1 kontrollpunkter.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>En bitmapp i maskeringsprojektet är större än projektorns panel.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Det går inte att öppna projektfilen.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Ogiltig fil för maskeringsprojekt.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Det går inte att spara projektfilen %1: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Det går inte att exportera den maskerade bilden till %1: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskering</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>maskens filer kunde inte skapas</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>projektorns fil kunde inte läsas in</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>projektorn avvisade &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>projektet har ingen mask för dess minne</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Redigera punkter</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Lägg till punkt</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Radera punkt</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Finjustering av inställning</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Finjustera markering</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Kopiera markerat objekt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Byt bild</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Justera horisontellt</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Justera markerade punkter horisontellt</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Justera vertikalt</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Justera markerade punkter vertikalt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Ångra åtgärd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Gör om åtgärd</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Det går inte att skriva %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Fel i service-IP</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Åtgärden överskred tidsgränsen</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Det gick inte att binda socketen</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Den kanske redan är bunden, eller så krävs root-behörighet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Kommandofel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Okänt kommando</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP saknas</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tidsgräns för kommando</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Linjemask</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturlig</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Övre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinat</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Bitmappsmask</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Mittposition</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>Anpassa till projektorns upplösning</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Maskeringsstyrning</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Användare 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Användare 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Skriv till projektor</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Radera mask från projektorn</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Visa nod</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Maskeringsfil</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Spara projekt som</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Exportera till extern bitmapp</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Återställ maskering</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importera bitmappsfil</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bitmappsfiler (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Filen är ingen läsbar bild.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Projektfiler (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Spara projektfil</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Exportera bitmappsfil</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>BMP-filen måste vara enfärgad</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Masken ritades medan Minne är &quot;Av&quot;: inget minne behåller den.
Behålla den som mask för &quot;%1&quot;? (Nej: den kastas och &quot;%1&quot; visar sin egen mask.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Lås masken på plats</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Uppdatering pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>Det gick inte att tolka JSON-filen.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>Den erbjudna uppdateringen kan inte användas: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Sök efter filuppdateringar</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Programmet kan uppdateras. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Den hämtade %1 lagrades inte: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Installationspaketet %1 kan inte packas upp: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Uppdateraren stänger programmet för att kunna installera.
Vill du fortsätta nu?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Uppdatera filer</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Fel vid uppdateringskontroll</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Ett eller flera SSL-fel har inträffat:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-fel</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Uppdaterar %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Storlek: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Storlek: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Det går inte att hämta en lokal sökväg att ladda ned till</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>Det går inte att skriva till den lokala platsen</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Det går inte att köra installationspaketet</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Den hämtade filen har tagits bort.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Den hämtade filen %1 kunde inte tas bort: packa inte upp den.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Visningsalternativ</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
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
        <translation>Övre vänster</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparens</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Tidsgräns</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Alltid på</translation>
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
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Projektorinställning</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Projektionsläge</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Fram, bord</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Fram, tak</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Bak, bord</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Bak, tak</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Automatisk källa</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatisk avstängning</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Automatisk påslagning</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Skärmformat</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Fjärrsensor</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>PIP-alternativ</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>PIP-ingång</translation>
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
        <translation>Komponent-BNC</translation>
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
        <translation>Nytt objekt</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>PIP-position</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D-format</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Sida vid sida</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Över och under</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Bildsekventiell</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Byt ögon</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Mörkertid</translation>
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
        <translation>Synkfördröjning</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Synkreferens</translation>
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
        <translation>Kylningsförhållanden</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Fri lutning</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Hög höjd</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Luftintag</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>E/T</translation>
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
        <translation>Vattenpump, varv/min</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Nätverkskonfig.</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Effekt i vänteläge</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Nätverksläge</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Att ändra nätverkskonfigurationen kan avbryta anslutningen. Sök efter projektorn igen.&lt;/p&gt;&lt;p&gt;Vissa system kan behöva startas om.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Anpassad logotyp</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Startlogotyp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Skriv till projektor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Kommandostyrning av projektor</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Alla projektorns inställningar återställs till fabriksvärden.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Verkställ nätverksinställning</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vänta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>”%1” är ingen giltig adress: fyra tal från 0 till 255 åtskilda av punkter krävs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>”%1” är ingen giltig nätmask: dess bitar måste vara ettor följda av enbart nollor.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>Nätverkskonfigurationen har ändrats.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Tryck på [OK] för att verkställa ändringarna.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Tryck på [Avbryt] för att ångra ändringarna.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Överföring pågår...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Vänta medan skrivningen pågår.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Åtgärden överskred tidsgränsen</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Det gick inte att binda socketen
Den kanske redan är bunden, eller så krävs root-behörighet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Kommandofel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Starta programmering</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Programmeringen är klar.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Projektorn gav ingen giltig adress för logotypöverföringen (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Projektorn avvisade logotypens sändningsläge.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Projektorn vägrade skriva logotypen.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>DBF-sändning stöds inte. (Kontrollera CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Programmeringsfel.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Projektorn avvisade DBF-sändningsläget.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Misslyckades. Projektorn stöds inte.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB-anslutningen misslyckades, kontrollera USB-kabeln</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB-kommunikationen misslyckades, kontrollera projektorns inställningar</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Styrenheten gick inte in i sin startladdare.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>Radering av sektor %1 misslyckades.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Styrenheten förblev upptagen efter radering av sektor %1.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Raderar...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Styrenheten avvisade programmeringsintervallet.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>Programmeringen misslyckades vid byte %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmering</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Verifierar...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Verifieringen misslyckades: styrenhetens kontrollsumma skiljer sig från logotypens.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Verifierad OK!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Projektorn kopplas från om 2 minuter.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Maximal filstorlek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Fel filformat (det ska vara en BMP-fil)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>Bildstorleken ska vara %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Bildfiler (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Bildfiler (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>fel vid inläsning av BMP</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Skriv anpassad logotyp</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Vill du skriva den anpassade logotypen till projektorn?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Tyvärr stöds inte den här modellen.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Projektorn slog inte på sitt USB-läge.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Logotypfilen saknas eller är skadad. Öppna logotypen igen.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Rensa anpassad logotyp</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Vill du rensa projektorns anpassade logotyp?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Filen hittades inte.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Logotypen är %1 x %2 pixlar, projektorns inbyggda upplösning är %3 x %4: projektorn kanske inte visar den över hela skärmen.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Logotypen %1 kunde inte förberedas för projektorn: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Öppna en annan bild eller frigör utrymme i %1 och försök igen.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Logotypfilen %1 kan inte längre läsas.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Öppna logotypen igen och skriv den sedan till projektorn.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Kontrollera att projektorn är på och nåbar och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Skriv logotypen igen. Om det misslyckas igen, stäng av och slå på projektorn och försök en gång till.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Projektorn svarade inte på rensningskommandot.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Kontrollera att projektorn är på och nåbar och rensa sedan logotypen igen.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Filfel</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Projektorn tog inte emot filen i tid. Kontrollera nätverksanslutningen till projektorn och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Stäng programmet som använder filöverföringsporten och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Logotypfilen kunde inte läsas. Öppna logotypen igen och skriv den sedan till projektorn.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Kontrollera nätverksanslutningen till projektorn och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Projektorn avvisade filen. Öppna en logotyp som projektorn tar emot (en bitmapp i dess inbyggda upplösning) och skriv den sedan igen.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Skriv logotypen igen; om det misslyckas igen, stäng av och slå på projektorn.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Projektorns kommandofil saknar kommandot &quot;%1&quot;, som uppladdningen av logotypen behöver.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Uppdatera kommandofilerna (Config, OTA) eller skriv logotypen med ett verktyg från projektorns tillverkare.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Projektorns kommandofil saknar frågan &quot;%1&quot;, så adressen för uppladdningen är okänd.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Uppdatera kommandofilerna (Config, OTA) och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Det gick inte att skriva den anpassade logotypen till %1.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektorn svarade inte på kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Kontrollera projektorns nätverksinställningar och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Vänta tills ingen annan överföring pågår till projektorn och den visar en bild, och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Öppna en logotyp som projektorn tar emot (en bitmapp i dess inbyggda upplösning) och skriv den sedan igen.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Vänta tills ingen överföring av blandningsfiler pågår till projektorn och skriv sedan logotypen igen.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Den anpassade logotypen skrevs till %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Projektorn %1 lämnade inte sitt USB-läge.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Stäng av projektorn och slå på den igen innan du använder den på nytt.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Projektorn avvisade att slå på sitt USB-läge.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Den anpassade logotypen skrevs till %1 via USB.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Projektorn %1 avvisade rensningen av sin anpassade logotyp.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Den anpassade logotypen för %1 rensades.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Filen %1 är %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Gränsen gäller bilden som konverterats för projektorn:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 pixlar med 16 bitar per pixel blir %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Bildfiler (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Läs från projektor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Bildläge</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Hög ljusstyrka</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Färgtemp.</translation>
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
        <translation>Ursprunglig</translation>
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
        <translation>S-kurva</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Brusreducering</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Dynamisk svärta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Bildformat</translation>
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
        <translation>Källa</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Bildmaskering</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Bildutjämning</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Timer för ljus av</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys</translation>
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
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Ingångsbalans</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Spara inställningar som</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Fel när inställningsfilen skulle sparas!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Det går inte att öppna projektfilen %1: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Projektfilen %1 är inte giltig XML (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Projektfilen %1 är inte giltig XML (rad %2, kolumn %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Projektdata för %1 kan inte skrivas som XML (%2); filen lämnades oförändrad.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>”%1” är inget giltigt projektnamn.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Det går inte att skapa mappen %1.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Ingen projektmapp har angetts.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Det går inte att kopiera projektorlistan till %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Ingen projektfil har angetts.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Det går inte att ta bort %1.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Det går inte att ta bort mappen %1.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Det går inte att ta bort filen %1.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>En inställning i kategorin ”%1” saknar namn och kan inte lagras.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>dess mapp %1 tar inte emot nya filer (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Projektnamn</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Skapa i</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Projektet finns redan.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>är en mapp</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>filen finns inte</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Gruppnamnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Namn får inte innehålla kommatecken eller radbrytning.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>”Found” är reserverat för hittade projektorer.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ogiltig IP-adress.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP-adressen finns redan.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Namn får inte innehålla styrtecken.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Redigera layout</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Radera projektor</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifiera</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Radera grupp</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Lägg till projektor</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Byt namn på grupp</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Redigera projektor</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Läs projektorinställningar</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Läs gruppinställningar</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Skriv projektorinställningar</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Skriv gruppinställningar</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Sökning pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Filen kunde inte läsas när den öppnades och lämnas därför oförändrad.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Det gick inte att spara
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>Sparas INTE i den här gruppen!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Gruppen finns redan.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Namnbyte misslyckades</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Radering misslyckades</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Minst en grupp krävs.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Vill du radera gruppen ”%1”?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Vill du radera projektorn ”%1”?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>Åtgärden hoppades över eftersom alla projektorer är offline eller i vänteläge</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Projektorn är offline eller i vänteläge.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Vill du fortsätta ändå?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Skriv inställningar till projektor</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Nästa steg: klicka på en projektor i en grupp för att arbeta med den på sidan &quot;Justera&quot;.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Nästa steg: dra projektorerna från &quot;Found&quot; till en grupp. Högerklicka på &quot;Found&quot; och välj &quot;Lägg till grupp&quot; för att skapa en grupp.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Ingen projektor hittad ännu: kontrollera nätverkskortet i menyfliksområdets hörn (&quot;Lokalt IP-gränssnitt&quot;); Beamdesk söker igen så snart det ändras.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektorlista</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Grupper och projektorer läggs till, redigeras och tas bort på sidan ”Hantering”.</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Visa warp</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Justera warp</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Du har inte gjort någon kalibrering tidigare</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Fel i nätverksanslutning</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Kontrollera följande punkt</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektoranslutning.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Nätverksanslutning</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>Den sparade bildskärmslayouten är ogiltig</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Kalibreringsfel</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Ingen warpfil kan skickas</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Resultatfilerna för %1 kunde inte skrivas</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Projektet tog inte emot resultatet för %1</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Blandningsresultatet för %1 kunde inte sparas</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Projektorfel</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>Projektorns status är av.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Du har inte gjort någon kalibrering tidigare.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Klicka för att slå på/av</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Lägg till jobb</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Schemalagd uppgift</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Frekv. / Var</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Senaste körning</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Redigera / Radera</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Aktuellt tillstånd</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Radera schemalagd uppgift</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Vill du radera den här schemalagda uppgiften?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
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
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Åtgärden slutförd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Inget program på den här datorn kan visa %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Dokumentet %1 saknas.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 körs redan!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>projektorn tog inte emot masken</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>mask i minne %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>den warp som projektet sparar passar inte denna projektors panel</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>projektorns kommandon har ingen nätverkstjänstadress</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>projektorn avvisade &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>projektorn angav ingen adress för sin filtjänst (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>inget svar på &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>projektorn tog inte emot warpfilen</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>anpassad warp i minne %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Vänteläge</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Uppvärmning</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Projicerar</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Nedkylning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmönster</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Uppdateringsinfo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Schackmönster</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rutmönster</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V-burst</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H-burst</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Färgstaplar</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>ingen anslutning</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1 av %2 kommandon utan svar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbrutet</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Ingen anslutning</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Misslyckades: %1 av %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>en post saknar namn</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>posten ”%1” har en absolut sökväg</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>posten ”%1” klättrar ut ur sin mapp</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>posten ”%1” är en länk</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>det är inget läsbart ZIP-arkiv</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>arkivet är tomt</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>uppackat blir det %1 byte, mer än det lediga utrymmet i %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>det gick inte att packa upp i %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>”%1” hamnade utanför %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>servern svarade %1 %2 för %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>utan status</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 är ingen https-adress</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>dess listade storlek är inget antal byte</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>dess listade SHA-256 är inte 64 hexadecimala siffror</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>hämtningen avbröts (%1 av %2 byte)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>dess storlek är %1 byte, listan anger %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>dess SHA-256 skiljer sig från listan</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>servern angav ingen längd att kontrollera mot</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>”%1” är inget enkelt filnamn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>”%1” är ingen https-adress</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Visa warp</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Justera warp</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: inget anpassat warp-minne finns lagrat för den i projektet, inget lästes.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: inget anpassat warp-minne finns lagrat för den i projektet, inget skrevs.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: projektorn använder inget anpassat warp-minne, inget lästes.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: den anpassade warpen lästes inte.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: den anpassade warpen skrevs inte.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Stoppat: den anpassade warpen för 1 projektor lästes inte.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Stoppat: den anpassade warpen för 1 projektor skrevs inte.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Stoppat: den anpassade warpen för %1 projektorer lästes inte.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Stoppat: den anpassade warpen för %1 projektorer skrevs inte.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: projektorn har inget anpassat warp-minne, inget lästes.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: projektorn har inget anpassat warp-minne, inget skrevs.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Projektorn har ingen adress.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Projektorns kommandofil har inget kommando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Projektorn känner inte till kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Projektorn avvisade kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Vänta tills projektorn visar en bild och ingen annan överföring pågår till den, och försök sedan igen.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektorn svarade inte på kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Dess redigerare stängdes under tiden.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Kontrollera att projektorn är på och nåbar och försök sedan igen.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Projektorn gav ingen giltig adress för överföringen (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Kontrollera projektorns nätverksinställningar och försök sedan igen.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>I projektet är inget minne för anpassad warp valt för den.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Projektorn använder inget minne för anpassad warp.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Inget minne för anpassad warp är valt för den.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Projektorn slutförde inte överföringen i tid.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Projektorn svarade inte i tid på kommandot &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Projektorn har inget minne för anpassad warp.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Dess nätverksläge kunde inte återställas, den kan fortfarande vara i serviceläge: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>Vyn visar den inte, så dess förvrängning kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Ogiltig fil för anpassad warp.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Kortkommandon för anpassad warp:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Flytta nod eller linje %1 pixel.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Flytta nod eller linje %2 pixlar.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Flytta nod eller linje %3 pixel.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Markera nod eller linje.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Välj projektor.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Markera alla noder.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Klicka med musen för att markera intresseområdet:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Lägg till kamera</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Mobil IP-adress  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>Datorns IP-adress</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP-namn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Snabb beräkning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Lägg till projektor</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Ogiltig IP-adress.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Vill du ställa in mosaiken
automatiskt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
</TS>
