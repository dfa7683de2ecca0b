<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_FI">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Varoitus: tämä tietokoneohjelma on suojattu tekijänoikeuslailla ja kansainvälisillä sopimuksilla. Tämän ohjelman tai sen osan luvaton kopiointi tai levittäminen voi johtaa ankariin siviili- ja rikosoikeudellisiin seuraamuksiin, ja niistä nostetaan syyte lain sallimassa enimmäislaajuudessa.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>Tuettu malli</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Viite</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Julkaisutietoja ei voi näyttää.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapetsikorjaus</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Kierto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Kulmien säätö</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yläosa</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Vasen vaaka</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Vasen pysty</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Oikea vaaka</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Oikea pysty</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Lineaarisuus</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Tyynyvääristymä</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Trapetsi vaaka</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Trapetsi pysty</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Heittosuhde</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Kaari</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Seinän kulma</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Kulmatila</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Ylä X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Ylä Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Ala X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Ala Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Vasen X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Vasen Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Oikea X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Oikea Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Reunojen peitto</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP puuttuu</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Tämä projektori ei tue DBF-tiedoston hakemista</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Tämä projektori ei tue DBD_BIAS-tiedoston hakemista</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF-tiedosto on vioittunut (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Tämä projektori ei tue DBF-tiedoston lähettämistä</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Tämä projektori ei tue DBD_BIAS-tiedoston lähettämistä</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Tämä projektori ei voi poistaa DBF (Gain) -tiedostoa.</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Tämä projektori ei voi poistaa DBF (Bias) -tiedostoa.</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Käyttäjä keskeytti</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Projektori hylkäsi DBF (Gain) -tiedoston.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Projektori ei poistanut DBF (Gain) -tiedostoa.</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Blend Bias -tiedosto on tyhjä.
Haluatko tyhjentää Blend Bias -tiedot tietokoneelta?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Projektori hylkäsi DBF (Bias) -tiedoston.</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Projektori ei ottanut vastaan DBF (Bias) -tiedostoa.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Projektori ei poistanut DBF (Bias) -tiedostoa.</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Blend Gain -sisältö on tyhjä.
Haluatko tyhjentää Blend Gain -tiedot tietokoneelta?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>Projektorista vastaanotettu DBF-tiedosto on vioittunut (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Blend Bias -tiedosto on tyhjä.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp-virhe: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Komennon aikakatkaisu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Projektori ei vastannut (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Odota kirjoittamisen ajan.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Lukeminen valmis.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Ohjelmointivirhe.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Kirjoittaminen valmis.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 ei ole projektorin osoite</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>Kohteella %1 ei ole tiedostopalvelun osoitetta (sen viimeinen osa on 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>laitteen %1 tiedostopalvelun osoite olisi yleislähetysosoite %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>tiedostonimeä ei valittu</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>kalibroinnin tulosta %1 ei voi lukea</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Kohdetta %1 ei voi kirjoittaa</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 ei sulkenut suljintaan: se hylkäsi komennon tai ei vastannut.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 ei avannut suljintaan: se hylkäsi komennon tai ei vastannut.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>Sillä ei kuvattu mitään. Tarkista projektori ja sen verkkoyhteys ja tee sitten vaihe uudelleen.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorivirhe</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>Projektorin %2 häivytyksen leveys &quot;%1&quot; ei ole luku</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 asettaa kohteen &quot;%2&quot; arvosta %3 arvoon %4, ei arvoon %5 (häivytyksen leveys %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Reunahäivytyksen virheet</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>Projektoreille ei lähetetty mitään. Valitse pienempi häivytyksen leveys.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Käytä samanmallisia projektoreita</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Asetteluvirhe</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Täytä asettelu</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Tarvitaan vähintään kaksi projektoria</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Menetelmävirhe</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Valitse menetelmä</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Projektorit eivät tue tätä toimintoa</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Nollaa ensin mosaiikki ja päivitä HDMI-lähtö</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Projektorien tarkkuudet eroavat</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Projektori on sammutettu</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Mukautettua vääristystä ei tueta</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Kamera-avustus</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Siirtovirhe</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Komentovirhe</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Tuntematon komento</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP puuttuu</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Komennon aikakatkaisu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Takaisin </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Seuraava      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Valitse toiminto</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Kohdistus valkokankaaseen</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Kuvien sovitus</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Pinoaminen</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Vääristys + häivytysalue</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Vääristys</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Häivytysalue</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Käytä kalibroinnin tulosta</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Säädä geometria-asetukset automaattisesti kohdealueen mukaan moniprojektorikäytössä.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Säädä sävyä, kylläisyyttä, vahvistusta ja kirkkautta kameran avulla, jotta värit ovat yhtenäiset moniprojektorikäytössä.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Korjaa geometria-asetukset automaattisesti kiinteällä alueella, kun projektoreita pinotaan.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Kamera  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Projektoriryhmä  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Näytön lähtö  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Sijainti X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Sijainti Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Kiinnostava alue</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Pito = automaattinen toisto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiivi</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Valotus</translation>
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
        <translation>Kynnys </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Kuvan kynnys</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Säteen kynnys</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Ympyrän marginaali</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrasti</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Aloita tietojen keruu</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Peruuta   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Säätötila</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Solmun valinta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Vasen ylä</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Oikea ylä</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Vasen ala</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Oikea ala</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Keski ylä</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Keski ala</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Häivytysalueen asetukset</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testikuvio</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Geometriakuvio</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Yksivärinen kuvio</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Testikuvio </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Syaani</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Punaisen vahvistus</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Valoteho </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Vihreän vahvistus</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Värilämpötila</translation>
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
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Sinisen vahvistus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Alkutila       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Objektiivin ohjaus  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Kameran suodatus    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Hienosäätö    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Aloita kalibrointi</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Verkkoyhteysvirheet</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Tarkista seuraava kohta</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektorin yhteys.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Verkkoyhteys</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Vaihda kamera</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Kameravirhe – St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Määritä toimiva kamera</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Kameravirhe – St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Määritä käytettävissä oleva kamera</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Kameravirhe</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Yhteysvirheet</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Tarkista yhteys</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Asetteluvirhe</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Projektorivirhe</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Kyll.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Valmis </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Tallenna hilatiedosto</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Vientivirheet</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>Laitteen %1 hilaa ei viety</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Kansiovirhe</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Kalibrointikansiota ei voi luoda</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Täytä koko asettelu projektoreilla</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Näyttövirhe</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Valitse näyttölaite oikein</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Toimintovirhe</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Valitse suoritettava toiminto</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Valitse käytettävissä oleva kamera</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Sijoita asetteluun useampi kuin yksi projektori</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Automaattinen kalibrointi</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Haluatko varmasti suorittaa kalibroinnin?</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Kaikki asetukset nollataan.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Projektorit eivät tue tätä toimintoa.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Mosaiikkivirhe</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Nollaa mosaiikki: paina toimintoluettelon vieressä olevaa oletuspainiketta</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Varmista, että asetukset sopivat kalibrointiin</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Useampi kuin yksi lähtö</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Eri näyttölähtö</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Projektori %1/%2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Tarkistetaan, odota hetki.</translation>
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
        <translation>Aktiivinen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Kaari</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>Automaattinen 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Alhaalla vasemmalla</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Alhaalla oikealla</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Alhaalla vasemmalla</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Alhaalla oikealla</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Kirkas</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Katto</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Katto, etu</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Katto, taka</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskellä</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Shakkilauta</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Elokuva</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Suljettu</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kylmä</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Väripalkit</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Värilämpötila</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Viileä</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Jäähtyy</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Kulmien säätö</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM-simul.</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Yksityiskohdat</translation>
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
        <translation>Alas</translation>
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
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Ulkoinen</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filmi</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>Frame Packing</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Kuvajaksoinen</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Vapaa muoto (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Etu</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Etu + taka</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Täysi</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Täysi (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Vahvistukset ja nostot</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafiikka</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Ruudukko</translation>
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
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Sisäinen</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapetsikorjaus</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Nimiöt</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamppu</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Rajoitettu</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Rajoitettu (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Pitkä heitto</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Manuaalinen värien sovitus</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Muisti 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Muisti 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Muisti 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Elokuva</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutraali</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auki</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Muu, katso malli</translation>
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
        <translation>Tyynyvääristymä</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Esitys</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Taka</translation>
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
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Kierto</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Lyhyt heitto</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Rinnakkain</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Valmiustila</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Vaihda</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Pöytä</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Vasen ylä</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Ylhäällä oikealla</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Ylhäällä vasemmalla</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Ylhäällä oikealla</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Ylä/ala</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST-objektiivi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Käyttäjä 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Käyttäjä 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Käyttäjän kuvaus</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Seinän kulma</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Lämmin</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Lämpenee</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Valkoinen ”täysi”</translation>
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
        <translation>Huolto</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:Luokka</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Toiminnon nimi</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP-komento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Syaani</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Kylläisyys</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Nollaa nykyisen kuvatilan asetukset</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Nollaa väriasetukset</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Sävy, kylläisyys ja vahvistus asetetaan väritilassa ”%1”: valitse se kohdasta ”%2”.</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Valitse väri</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Väriavaruus</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI-alue</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI-muoto</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Värialue</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Väritila</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Syaani</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Automaattinen testikuvio</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Värilämpö</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Nosto</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Kuvan reunojen peitto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Kylläisyys</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Kaikki nykyisen kuvatilan asetukset nollataan. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Syaani</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>projektori %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>valkoisen punaisen vahvistus</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>valkoisen vihreän vahvistus</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>valkoisen sinisen vahvistus</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>valkoisen vahvistus</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>punaisen vahvistus</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>vihreän vahvistus</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>sinisen vahvistus</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>syaanin vahvistus</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>magentan vahvistus</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>keltaisen vahvistus</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>värin vahvistus</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>ei lähempänä: aiemmat arvot palautettiin</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>korjaus ei vakiintunut</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Kuinka kaukana projektorit ovat toisistaan (kamera, ennen ja jälkeen):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Projektorien valkoinen eroaa enemmän kuin valkoisen vahvistusten sovitusikkunat pystyvät tasoittamaan: kirkkaampien valotehon säätäminen tällä sivulla tuo ne lähemmäs toisiaan.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Kameran valon heikkeneminen kuvan reunoja kohti mitattiin ja poistettiin (enintään %1 % mitatuilla alueilla).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Kameran valon heikkeneminen kuvan reunoja kohti mitattiin: alle 0,5 % mitatuilla alueilla.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>Kameran valon heikkenemistä kuvan reunoja kohti ei voitu mitata: osa erosta voi johtua kamerasta.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>sovitusikkunat eivät pysty kuromaan jäljellä olevaa eroa</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 ei pysty kuromaan jäljellä olevaa eroa sovitusikkunassaan %2..%3 (%4: %5, %6: %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 ei pysty kuromaan jäljellä olevaa eroa sovitusikkunoissaan (%2: %3 välillä %4..%5, %6: %7 välillä %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Värejä tarkistetaan</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Kameran mittaukset eivät vastaa pyyntöä (taso yli 255 tai eri määrä pisteitä).
Tarkista kamera ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>Kamera ei vastannut: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>Kamera ei vastaa mittauksiinsa.
Tarkista kamera ja sen osoite ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>Kamera näkee vain vähän valoa projektorista %1 valkoisella.
Tarkista, että sen suljin on auki ja että se näyttää näyttölähtöään, ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>Kamera näkee projektorin %1 valkoisena tuskin kirkkaampana kuin mustana.
Pimennä huone tai lisää kameran valotusta ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>Kamera ei koskaan nähnyt projektorin %1 näyttävän pyydettyä väriä.
Tarkista, että jokainen näyttölähtö syöttää omaa projektoriaan, ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 ei ottanut palautettua väriasetusta vastaan.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 ei ottanut väriasetusta vastaan (hylätty tai ei vastausta).
Tarkista projektori ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>Kamera ylivalottui arvoon 255: sen valoa laskettiin arvoon %1 Hz, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>Kamera ylivalottuu arvoon 255 pienimmälläkin valollaan.
Himmennä projektoreita tai siirrä kamera kauemmas ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>Kameran kuva ylivalottuu arvoon 255 projektorien alueilla.
Pienennä kameran valotusta ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Värien sovitus peruttiin: väriasetukset palautettiin.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Väriasetukset palautettiin ennalleen.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Värien sovitus</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG-kalibrointi: valkoinen</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG-kalibrointi: punainen</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG-kalibrointi: vihreä</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG-kalibrointi: sininen</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG-kalibrointi: syaani</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG-kalibrointi: magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG-kalibrointi: keltainen</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>Kamerasta ei tule kuvia.
Tarkista, että kamera on päällä ja lähettää kuvansa, ja aloita sitten uudelleen.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>Kamera näkee yhä edellisen projektorin alueen.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Kohinavirhe</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Säädä kynnystä niin, että ympäristön valon kohina pienenee, tai sammuta valot</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Projektorin %1 väritulosta ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>värivaihe</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>hylätty</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>ei vastausta</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Verkkoyhteysvirheet</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Nämä projektorit eivät ottaneet kaikkia väriasetuksia vastaan</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Perus</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiivi</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Asennus</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Reunahäivytys</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskaus</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Mukautettu logo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Tulon valinta</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Synkronoi uudelleen</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Kuvan reunojen peitto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testikuvio</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Shakkilauta</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Ristikko</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Pystypurske</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Vaakapurske</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Väripalkit</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Tallenna lokitiedosto nimellä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Lokitiedoston tallennusvirhe!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Mukautettu logo</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Alkuperäinen resoluutio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Kirjoita projektoriin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Komentovirhe</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Tuntematon komento</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP puuttuu</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Komennon aikakatkaisu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Tallenna vääristystiedosto</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Vääristystiedostot (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Näytä vääristystiedosto</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Mukautetun vääristyksen tiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Avaa korjaustiedosto</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Tiedoston avaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT-hilan pisteet puuttuvat.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>tiedoston avaaminen kirjoittamista varten epäonnistui.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Tiedosto ei kelpaa mukautetun vääristyksen projektiksi.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Hilatiedostot (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Avaa hilatiedosto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Vääristysprojektia ei voitu tallentaa tiedostoksi:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Vääristysprojekti tallennettu tiedostoksi:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Tallenna hilatiedosto</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Hilatiedostot (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>Hila tallennettu tiedostoksi:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Vääristystiedostoa ei voitu kirjoittaa: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>Vääristystä ei voi laskea: ruudukon rivit tai sarakkeet leikkaavat tai koskettavat toisiaan. Siirrä ohjauspisteitä kohdassa %1 (laskettuna vasemmasta yläkulmasta) niin, ettei näin enää ole; vääristystä ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Vääristystä ei voi kirjoittaa: se ulottuu kohtaan (%1, %2), projektorin käsittelemän alueen ulkopuolelle. Siirrä ohjauspisteet kohdassa %3 (laskettuna vasemmasta yläkulmasta) takaisin paneelia kohti; vääristystä ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Verkkotiedosto %1 siirtää vääristyksen kohtaan (%2, %3), projektorin käsittelemän alueen ulkopuolelle; sitä ei avattu.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>Projektorin %1 editori ei näytä vääristystä: vääristystä ei tehty eikä projektorille lähetetty mitään. Avaa tai nollaa vääristys ensin.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Kohdista valitut ruudukot</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Nollaa valitut ruudukot</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Symmetriset riviruudukot</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Symmetriset sarakeruudukot</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Tasaiset riviruudukot</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Tasaiset sarakeruudukot</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Lisää pystyviiva</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Lisää vaakaviiva</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Poista pystyviiva</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Poista vaakaviiva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Komentovirhe</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Tiedosto ei kelpaa mukautetuksi vääristykseksi.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Toiminto aikakatkaistiin</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Socketin sidonta epäonnistui
Se voi olla jo sidottu, tai tarvitaan pääkäyttäjän oikeudet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Verkkovirhe</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Käyttäjä keskeytti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Projektorin komentotiedostossa ei ole komentoa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektori ei vastannut komentoon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Tarkista, että projektori on päällä ja tavoitettavissa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Projektori ei tunne komentoa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Komentoa &quot;%1&quot; ei voitu lähettää: projektorilla ei ole osoitetta.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Projektori hylkäsi komennon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Odota, kunnes projektori näyttää kuvaa eikä siihen ole käynnissä muuta siirtoa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Vääristystiedostoa ei voitu luoda, mitään ei lähetetty.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Mikään vastaanottokomento ei sovi projektorin Smooth Picture -asetukseen.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Siirto keskeytettiin.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Projektori lähetti virheellisen tiedoston (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Kirjoita vääristys projektorin muistiin ja lue se sitten uudelleen.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Tarkista verkkoyhteys projektoriin ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Tiedoston %1 lukeminen projektorista epäonnistui (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Tiedoston %1 lähettäminen projektoriin epäonnistui (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Kirjoita projektoreihin</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Mukautettu vääristys kirjoitettu projektoriin.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>Mukautetun vääristyksen kirjoittaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Mukautettu vääristys näytetään projektorissa.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>Mukautetun vääristyksen näyttäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Mukautettu vääristys luettu projektorista.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>Mukautetun vääristyksen lukeminen epäonnistui.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Mukautetun vääristyksen muisti tyhjennetty.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>Mukautetun vääristyksen muistin tyhjentäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Tartuntapiste näytetään projektorissa.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>Tartuntapisteen näyttäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Virhe: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Mukautetun vääristyksen kirjoittaminen kohteeseen %1 epäonnistui.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Mukautetun vääristyksen lukeminen kohteesta %1 epäonnistui.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Kohteeseen %1 ei kirjoitettu mitään.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Kohteesta %1 ei luettu mitään.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Ei kirjoitettu kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Ei luettu kohteesta %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Jätetty pois %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Ei kirjoitettu, koska siirto keskeytettiin: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Ei luettu, koska siirto keskeytettiin: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Kirjoitettu projektoreihin: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Luettu projektoreista: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>Näkymässä ei ole projektoria: mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>Näkymässä ei ole projektoria: mitään ei luettu.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Mukautetun vääristyksen näyttäminen kohteessa %1 epäonnistui.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Mukautetun vääristyksen muistin tyhjentäminen kohteessa %1 epäonnistui.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Tartuntapisteen näyttäminen kohteessa %1 epäonnistui.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Kirjoita projektoreihin</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Mukautetun vääristyksen hallinta</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Kirjoita projektoriin</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Sarakkeet (2–33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Rivit (2–33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Ruudukko</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetrinen</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Kohdistustila</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Levitystila</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Nollaa hila</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Päivitä vääristys tasoitetun kuvan muuttamisen jälkeen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Solmun väri</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Solmun reunan väri</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Solmun reuna</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Valitun solmun väri</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Valittu solmu</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Valitun solmun reunan väri</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Valinnan reuna</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Viivan väri</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Esiasetus</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG, valkoinen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Vääristystiedosto</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Avaa hilatiedosto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Tallenna projekti</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Tallenna hila nimellä</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Siirtoaskel näppäimistöllä</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pikseli</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Sarakkeet (%1–%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Rivit (%1–%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Tasainen</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yläosa</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>Resoluutio voi muuttaa nykyistä vääristystä.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Haluatko muuttaa?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Hilatiedostot (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>Käyttäjämuisti %1 on tyhjä.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Päivitystiedot</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Projektori vastasi muistilla %1, jota ei ole olemassa.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Käyttäjä 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Käyttäjä 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Valitse solmu tai viiva.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Valitse projektori.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Valitse kaikki solmut.</translation>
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
        <translation>Ei luettu</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>lyhyempi kuin otsake</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>kokokenttiä ei voi lukea</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>luokka %1, jonka koko on %2 x %3, ei ole paneelin geometria</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>otsakkeen tarkistussumma</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>sisällön tarkistussumma</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ei voi avata</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>suurempi kuin mikään häivytystiedosto</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Uusi projekti</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Uuden projektin luonti epäonnistui</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projekti on jo olemassa.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Lisää projektori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Ryhmän nimi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Lisää ensin ryhmä.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Uusi ajastettu tehtävä</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tehtävä</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Toistuvuus</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Kerran</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kuukausittain</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Muokkaa ajastettua tehtävää</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Valitse päivä.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>Aikaa %1 %2 ei ole täällä: kelloja siirretään sinä yönä sen yli. Valitse toinen aika tai toinen aloituspäivä.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopioi</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tallenna kohteeseen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Etuliite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektori</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Asetusten varmuuskopiointi ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>tälle projektorille ei tunneta asetuksia, tiedostoa ei kirjoitettu</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>tiedostoa ei kirjoitettu</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>tiedostonimi %1 ei kelpaa</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>tiedostoa %1 ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Joistakin projektoreista ei tehty varmuuskopiota:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Verkkomääritys</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Paikallinen IP-liitäntä</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Käytä tätä IP-osoitetta kohteisiin yhdistämiseen</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Haettavien kohteiden enimmäismäärä</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Haettavien kohteiden enimmäismäärä</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-portti</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP-portti RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP-portti TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Tallenna ja sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Anna portti väliltä 1–65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Liitäntää ei löytynyt</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Avaa projekti</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekti</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Kirjoita projektoriin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Tiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Poista projekti</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Haluatko varmasti poistaa tämän projektin?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Projektia ei voitu poistaa.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Lue projektorin asetukset</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Tallenna kohteeseen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Suorita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Asetusten varmuuskopiointi ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>tälle projektorille ei tunneta luettavia asetuksia</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>ei tallennettu projektiin (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Joitakin asetuksia ei voitu lukea projektiin:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Nimeä ryhmä uudelleen</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Ryhmän nimi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Ryhmä on jo olemassa.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Uudelleennimeäminen epäonnistui</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Muokkaa projektoria</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Projektorin nimi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Muokkaus epäonnistui</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Asetusten palautus ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>ei osoitetta</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Nämä varmuuskopiotiedostot on tehty toiselle projektorille:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Haluatko silti palauttaa ne?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>varmuuskopiotiedostoa ei valittu</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 ei ole varmuuskopiotiedosto</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>ohjausmerkkejä sisältävät arvot hylättiin: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Joitakin projektoreita ei palautettu kokonaan:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (tehty kohteelle %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Projekti on jo olemassa.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Projektia ei voitu korvata.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP-osoitealue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Virheellinen IP-osoite.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Virheellinen IP-alue: toisen IP-osoitteen on oltava suurempi tai yhtä suuri kuin ensimmäisen.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Käyttäjäasetukset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Tilan kyselyväli</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Tarkista päivitykset käynnistettäessä</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Komentotiedostot</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Lokin sijainti</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Avaa lokikansio</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Tyhjennä loki</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Säilytä loki</translation>
    </message>
    <message>
        <source>days</source>
        <translation>päivää</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Tallenna ja sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Kirjoita asetukset projektoriin</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekti</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Suorita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Asetusten palautus ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>projektia ei voitu lukea (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>ohjausmerkkejä sisältävät arvot hylättiin: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Joitakin asetuksia ei voitu kirjoittaa projektoreihin:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 jäi kirjoittamatta</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 jäi kirjoittamatta (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Kirjoitettu:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>asetukset (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yläosa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF-siirto</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Ei luettu</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Ei heijasta</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Reunahäivytys pois</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF-tiedosto on vioittunut (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF-tiedosto ei vastaa nykyisen projektorin resoluutiota.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Hae DBF ennen kuin tallennat DBF-tiedostoksi.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Hae DBF Bias ennen kuin tallennat DBF Bias -tiedostoksi.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Laitteen %1 häivytystiedostoa ei voi lähettää laitteeseen %2: valitse ensin kyseinen projektori.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Avaa DBF Blend -tiedosto ennen toimintoa.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Avaa DBF Bias -tiedosto ennen toimintoa.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Lue ryhmä</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Reunahäivytys</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Kohdistuskuvio</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Projektorin sijainti</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Ylhäällä vasemmalla</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Ylhäällä oikealla</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskellä</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Alhaalla vasemmalla</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Alhaalla oikealla</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Häivytyksen leveys</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yläosa</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Mustan tason nosto</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Mustan tason noston alue</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Vasen ylä X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Vasen ylä Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Oikea ylä X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Oikea ylä Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Vasen ala X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Vasen ala Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Oikea ala X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Oikea ala Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Häivytyksen alkukohta</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Tasaisuus</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Sijainti X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Sijainti Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Punaisen vahvistus</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Vihreän vahvistus</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Sinisen vahvistus</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Käyttäjän kuvaus</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Siirrä tiedosto</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Häivytyksen vahvistus</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Häivytyksen siirtymä</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Lähetä DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Hae DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Poista DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Avaa DBF (Gain) -tiedosto</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Tallenna DBF (Gain) nimellä</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Nosto ylös</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Lähetä DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Hae DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Poista DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Avaa DBF (Bias) -tiedosto</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Tallenna DBF (Bias) nimellä</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S-käyrä</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Värilämpö</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Valoteho</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF-tiedostot (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias -tiedostot (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Kirjoita DBF (Gain) -tiedosto</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Haluatko varmasti lähettää DBF (Gain) -tiedoston projektoriin?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Kirjoita DBF (Bias) -tiedosto</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Haluatko varmasti lähettää DBF (Bias) -tiedoston projektoriin?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Poista DBF (Gain) -tiedosto</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Haluatko varmasti poistaa DBF (Gain) -tiedoston projektorista?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Poista DBF (Bias) -tiedosto</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Haluatko varmasti poistaa DBF (Bias) -tiedoston projektorista?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Tallenna DBF-tiedosto</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Tallenna DBF (Bias) -tiedosto</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Yksi</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: ei vastausta %2 s:n kuluessa</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: ei kytketty</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (komento %2/%3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: yhteys katkesi ennen kuin %2 sai vastauksen</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: ei vastausta komentoon %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Ryhmän luku: %1 jäi lukematta</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Näitä projektoreita ei luettu:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Alustus epäonnistui</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Tuuletin jumissa (pyörimisvirhe)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Tuulettimen nopeusvirhe (liian suuri tai pieni)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Ei virhettä</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD-vika</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD-vika</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Sekvenssivika</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Käyttöikä ylitetty</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Syttymisvika</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Jännite (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Värianturin vika</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Värianturia ei ole kytketty</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Järjestelmätuuletin (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Puhallin (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Väripyörä</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Loisteainepyörä</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Pyörimisvirhe</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Lukuvika</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Ympäristön tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Lämpöanturi</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Ilmanoton lämpöanturi</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD:n lämpöanturi</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Ilmanoton lämpöanturi 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Alustusvirhe (tai ei havaittu)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Ylikuumeneminen</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Ei kytketty</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Alhainen lämpötila</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Turvalukitus</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiivi</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kansi</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Luukku auki</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Lämpökatkaisu</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Lämpötila 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Lämpötila 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Lämpötila 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Lämpötila 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Lämpökatkaisu lauennut</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>Järjestelmän EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Luku-/kirjoitusvika</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Tarkistussummavirhe</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>Isäntä-MCU:n I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>Isäntä-MCU:n SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Portin 0 vika</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Portin 1 vika</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Portin 2 vika</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Portin 3 vika</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Skaalain</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>OSD:n lataus epäonnistui</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Digitaalinen vastaanotin</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC-dekooderi</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS-lähetin</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>GPIO-laajennus</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Vääristyspiiri</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Tuuletinohjain</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Moottorikortti</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Järjestelmänäkymä</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45-kortti</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Paineanturi</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G-anturi</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Laserpankki</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Laserdiodi</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumppu</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Vesipumppu</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Nopeus liian pieni</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Nopeus liian suuri</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (valmiustilan MCU)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C-vika</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Valmistellaan vientiä</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Vaihe:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Kirjoita projektoreihin</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Sen aktiivinen vääristys ei ole tiedossa: se ei ole mukautettu vääristys.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Sen aktiivinen vääristys on %1, ei mukautettu vääristys.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Määritä asettelu (Asettelu -&gt; Muokkaa)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Tämä toiminto vaatii OSD-käyttöä.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Tallennetaanko muutokset projektoriin ennen poistumista?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Kerää kalibroinnin parametrit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Valotus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrasti</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Tarkista ja muuta näitä parametreja</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Kynnysarvo</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Säteen kynnys</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Ympyrän marginaali</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3 -tarkistus: %1: ei kamerakuvaa.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3 -tarkistus: %1: %2 pistettä %3 täydessä rivissä; odotettiin 9 pistettä 3 rivissä.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Vahvistustarkistus: %1: ei kamerakuvaa.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Vahvistustarkistus: %1: 3 x 3 -arvio ei antanut tunnistusparametreja.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Vahvistustarkistus: %1: vahvistuskuviosta löytyi %2 muotoa; odotettiin vähintään 30.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Vahvistustarkistus: %1: vahvistuskuviosta löytyi %2 pistettä; odotettiin vähintään 90.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Vahvistustarkistus: %1: ei 3 x 3 -arviota, jonka mukaan pisteet järjestettäisiin.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Vahvistustarkistus: %1: löydettyjä %2 pistettä ei voitu järjestää.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Kameravirhe - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Muuta kynnysarvoa ja kameran parametreja.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Kerää parametrit</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Kuvion %1 tarkistus: %2: ei kamerakuvaa.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Kuvion %1 tarkistus: %2: ei 3 x 3 -arviota, jonka avulla sen pisteet löytyisivät.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Suodata pisteet</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Kuvion %1 tarkistus: %2: %3 pistettä löytyi; odotettiin vähintään 90.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Kuvion %1 tarkistus: %2: keltainen arviointipiste ei ole %3 löydetyn pisteen joukossa.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Kuvion %1 tarkistus: %2: %3/%4 löydetystä pisteestä sopii ruudukkoon; odotettiin vähintään 150.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Kartta TP%2 valmis</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Projektorin %1 pistekuviot eivät täsmää: kuvio %2 on %3 kamerapikselin päässä muista.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Projektorin %1 pistekuviot eivät täsmää keskenään.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>Projektoreille ei lähetetty mitään. Pidä kamera ja valkokangas paikallaan, tarkista kynnysarvo ja vahvista uudelleen.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Yhdistämisen tarkistus: %1: yhdistetyn ruudukon kulmasolujen ympäriltä puuttuu pisteitä.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Kameravirhe - pisteiden yhdistäminen</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Yhdistämisen tarkistus: %1: kuvio %2 on %3 kamerapikselin päässä muista.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Yhdistämisen tarkistus: %1: neljä kuviota eivät täsmää.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Yhdistämisen tarkistus: %1: karttoja ei voitu laskea löydetyistä pisteistä.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Yhdistämisvirhe</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Kohdistuksen tarkistus: %1: %2/%3 kohdesolmua on sen havaituilla pisteillä.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Kohdistuksen tarkistus: %1: %2/%3 kohdesolmua on sen pisteillä; häivytys, %4 pikseliä, on leveämpi kuin kapein limitys, %5 pikseliä.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Kohdistuksen tarkistus: %1: sen kohdealuetta ei kohdistettu.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Vääristystaulukoiden tarkistus: %1: vääristystaulukoita ei voitu laskea sen solmuista.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Vääristystiedoston tarkistus: %1: sen vääristystiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Vääristystiedostoa ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Tarkista seuraavat kohdat.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Kameran asetus</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projektorit</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Kameran sijainti</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Tulojen valinta</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Häivytyssolujen tarkistus: %1 ei ole missään asettelun %2 x %3 solussa.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Häivytyssolujen tarkistus: %1/%2 projektoria on asettelun %3 x %4 solussa.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Vierekkäisyyden tarkistus: %1/%2 projektorilla on kartat; seinä tarvitsee kaksi.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Limityksen tarkistus: %1 ja %2 eivät limity (0 pikseliä, 0 %); häivytys vaatii vähintään %3 pikselin limityksen (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Limityksen tarkistus: %1 ja %2 limittyvät %3 pikseliä (%4 %); häivytys vaatii vähintään %5 pikseliä (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Pinoamisen tarkistus: %1/%2 projektorilla on kartat.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Pinoamisen tarkistus: ei aluetta, jonka kaikki %1 projektoria kattavat.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Kohdesijaintiin ei päästä</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Kohdesijaintiin ei päästä</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 on osittain kameran kuvan ulkopuolella: sen kuva ulottuu noin %2 kamerapikseliä vasemman reunan yli (%3 % siitä ei näy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 on osittain kameran kuvan ulkopuolella: sen kuva ulottuu noin %2 kamerapikseliä yläreunan yli (%3 % siitä ei näy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 on osittain kameran kuvan ulkopuolella: sen kuva ulottuu noin %2 kamerapikseliä oikean reunan yli (%3 % siitä ei näy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 on osittain kameran kuvan ulkopuolella: sen kuva ulottuu noin %2 kamerapikseliä alareunan yli (%3 % siitä ei näy).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>Osaa, jota kamera ei näe, ei mitata. Käännä kameraa tai siirrä objektiivia, kunnes kamera näkee koko kuvan, ja vahvista uudelleen, tai jatka valinnalla Seuraava.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Tulon valinta</translation>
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
        <translation>Kuvan reunojen peitto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testikuvio</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Shakkilauta</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Ristikko</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Pystypurske</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Vaakapurske</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Väripalkit</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Tulon valinta</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Päivitystiedot</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Tulo</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Asettelueditori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Tallenna ja sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Tiedosto sisältää lukukelvotonta dataa.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>on oltava pienempi tai yhtä suuri kuin</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Tallennus epäonnistui
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Tiedostoa ei voitu lukea.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Vedä jokainen projektori luettelosta asettelun soluun.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektiivin lukitus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Objektiivin ohjaus</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Pito = automaattinen toisto</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Keskitä objektiivi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Siirrä objektiivia ylös</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Siirrä objektiivia alas</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Siirrä objektiivia vasemmalle</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Siirrä objektiivia oikealle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Tarkenna lähemmäs</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Tarkenna kauemmas</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Hienosiirrä objektiivia ylös</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Hienosiirrä objektiivia alas</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Hienosiirrä objektiivia vasemmalle</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Hienosiirrä objektiivia oikealle</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Hienosäädä lähemmäs</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Hienosäädä loitommas</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Hienosäädä tarkennusta lähemmäs</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Hienosäädä tarkennusta kauemmas</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Pysäytä objektiivi</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Objektiivin lukitus</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Muisti 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Muisti 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Muisti 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Muisti 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Muisti 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Muisti 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Muisti 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Muisti 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Muisti 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Muisti 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Objektiivimuisti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Objektiivin tyyppi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Muu kuin UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Irrota tukikiinnike ennen suorittamista</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Keskitä objektiivi</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Haluatko varmasti suorittaa toiminnon ”Keskitä objektiivi”?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 kieltäytyi lataamasta objektiivimuistia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 ei vastannut objektiivimuistin &quot;%2&quot; lataukseen.</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 kieltäytyi tallentamasta objektiivimuistiin &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 ei vastannut objektiivimuistin &quot;%2&quot; tallennukseen.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 kieltäytyi tyhjentämästä objektiivimuistia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Projektori %1 ei vastannut objektiivimuistin &quot;%2&quot; tyhjennykseen.</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Projektori %1 hylkäsi objektiivimuistin komennon.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Projektori %1 ei vastannut objektiivimuistin komentoon.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Tarkista, että projektori on päällä ja tavoitettavissa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Muistia, jossa ei ole objektiivin asentoa, ei voi ladata.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Siirrä objektiivi oikeaan kohtaan ja napsauta ensin &quot;Tallenna&quot;, tai valitse toinen muisti.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Muisti %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>tiedostoa ei voi avata</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>ei bittikartta</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>otsake on katkennut</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>tieto-otsaketta ei tueta</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>virheelliset mitat</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>pikselitiedot tiedoston ulkopuolella</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>värisyvyyttä %1 bittiä ei tueta</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>pikselitietoja ei voi lukea</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>kuvaa ei voi lukea</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>kuva on liian suuri</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>kuvaa ei voi purkaa</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>kohdetta %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>muunnettu logo on liian suuri</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>kuvaa ei voi kopioida</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>logotiedostoa ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>BMP:n latausvirhe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiivi</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Reunahäivytys</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Värien sovitus</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskaus</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Valvonta</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Päivitä tila</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Häivytys</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Vääristys</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Mukautettu vääristys</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Verkkopäivitys</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Projektorit</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektoriluettelo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsoli</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Ota yhteyttä</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Hallinta</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Säätö</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Määritys</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Paikallinen IP-liitäntä</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fonttikoko</translation>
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
        <translation>TCP-vianetsintä</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Virhekoodi</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signaali</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Avaa asetusten sijainti</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Mallin nimi</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Valotunnit 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Valotunnit 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Suodattimen tunnit</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Maskin muokkaus</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Projekti tallennettu.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tarkista kaikki</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>Ajastus on päällä.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Haluatko varmasti käynnistää tämän projektorin?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Haluatko varmasti sammuttaa tämän projektorin?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Odota tilan päivittymistä, jos napsautat [OK].</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Käynnistetään:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Sammutetaan:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Virhe:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Ei vastausta@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Haluatko käynnistää kaikki tämän ryhmän projektorit?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Haluatko sammuttaa kaikki tämän ryhmän projektorit?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Ryhmän virta päälle ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Ryhmän virta pois ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>komentoa suoritettu!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Tiedot viety!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Lokitiedoston tallennusvirhe!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Tiedosto ei kelpaa Beamdesk-projektiksi.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Projekti tallennettu tiedostoksi:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Päivitä kaikki tilat</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Lähetä meille kommentteja, ehdotuksia ja palautetta &lt;br&gt;siitä, miten voimme palvella asiakkaitamme paremmin.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Ota yhteyttä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Etsitään kohteita       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Haku peruutettu. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Kohde löytyi: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Päivitä kaikki tilat</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Ei UDP-vastausta!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Tilan tarkistus ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Etsitään</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Projektia ei voitu tallentaa tiedostoksi:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Päivityspalvelinta ei ole määritetty, joten Beamdesk ei voi etsiä uudempaa versiota.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Mitään ei ladattu eikä muutettu.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Kumoa päivitys</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Kumoa laajennustiedostojen viimeisin päivitys</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Ajastus %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Avaa Beamdesk-projektitiedosto</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Tiedoston avaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL-linkki: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Tiedostopäivityksen kumoaminen</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Kumottavia tiedostoja ei ole.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Kumoa tiedostojen päivitys</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Haluatko varmasti poistaa päivitetyt tiedostot?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Tiedostoa ei voi avata, tarkista tiedoston käyttöoikeudet</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Päivitä tiedostot</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Kaikki päivitykset valmiit. Sovellus on käynnistettävä uudelleen.
Haluatko käynnistää sen nyt?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdeskia ei voitu käynnistää uudelleen. Käynnistä se itse.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Varmista, että poistut Roruz Uviruvista.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Tallennetaanko muutokset projektoriin ennen poistumista?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Päivitys käynnissä...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>Kohdetta %1 ei tallennettu: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>JSON-tiedoston jäsennysvirhe.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Tarkista tiedostopäivitykset</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Päivitettäviä tiedostoja ei ole</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Tiedostoja voidaan päivittää. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Päivitetään %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>Kohdetta %1 ei voi tallentaa, tarkista tiedoston käyttöoikeudet</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Päivitysten tarkistusvirhe</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-virheet</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Tapahtui yksi tai useampi SSL-virhe:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Kalibrointia ei voi ladata: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>Ohjetta ei voi näyttää.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Nämä projektorit eivät vastanneet, kun niiden tilaa kysyttiin ennen komentoa:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Komento lähetettiin niille silti; tarkista, että ne on kytketty ja niissä on virta.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Nämä projektorit ilmoittavat virheestä, eikä niitä kytketty:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Projektia %1 ei voi tallentaa: %2. Muutoksesi säilyvät, kunnes tallennat projektin toisella nimellä (Tallenna nimellä).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Vain luku -projekti</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Projektitiedostoon
%1
ei voi kirjoittaa: %2.

Tekemiäsi muutoksia ei tallennettaisi siihen. Tallenna projekti toisella nimellä säilyttääksesi ne, tai jatka projektia vain luku -tilassa.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Tallenna nimellä...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Jatka vain luku -tilassa</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>tiedostoon ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Tallentamattomat muutokset</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Projektin %1 muutoksia ei voitu tallentaa sen tiedostoon (%2).

Tallennetaanko ne toisen nimiseksi projektiksi?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (tallentamattomia muutoksia)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Irrota</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Tilakoodi</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Näissä projektoreissa ei ole tuloa ”%1”, eikä niitä vaihdettu:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Kirjoita projektoreihin</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Maski kirjoitetaan projektorin %2 muistiin %1.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskaus</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Projektorille %1 on valittu muisti &quot;Pois&quot;: maskia ei kirjoiteta, sen maskaus kytketään pois.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Projektoria %1 ei voitu vaihtaa muistiin &quot;Pois&quot;: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Projektoreille %1 on valittu muisti &quot;Pois&quot;: sinne ei kirjoiteta maskia, niiden maskaus kytketään pois.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>siirto keskeytettiin</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Ei kirjoitettu kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Maskia ei voitu kirjoittaa projektorin %2 muistiin %1:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Ei luettu kohteesta %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Projektorille %1 on valittu muisti &quot;Pois&quot;: siinä ei ole maskia, mitään ei lueta. Valitse ensin luettava muisti.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>Maski on luettu projektorin %2 muistista %1.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Maskia ei voitu lukea projektorin %2 muistista %1:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Kirjoitettu projektoreihin: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Luettu projektoreista: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Projektorille %1 on valittu muisti &quot;Pois&quot;: siinä ei ole maskia, sieltä ei lueta mitään.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>maskausnäkymä ei näytä sitä</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Yksi näkymä</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Monta näkymää</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lue projektoreista</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Kirjoita projektoreihin</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Kumoa toiminto</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Tee toiminto uudelleen</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Muokkaa pisteitä</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Lisää piste</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Poista piste</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Asetusten hienosäätö</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Hienosäädä valintaa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Leikkaa valittu bittikartta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Kopioi valittu bittikartta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Vaihda kuva</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>Siirrä päällimmäiseksi</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Siirrä eteenpäin</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>Siirrä taimmaiseksi</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Siirrä taaemmas</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Kohdista vaakasuunnassa</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Kohdista valitut pisteet vaakasuunnassa</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Kohdista pystysuunnassa</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Kohdista valitut pisteet pystysuunnassa</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Kopioi näkymä</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Liitä näkymä</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Kierrä oikealle</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Kierrä näkymää 90° oikealle</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Kierrä vasemmalle</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Kierrä näkymää 90° vasemmalle</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Peilaa vaakasuunnassa</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Liitä näkymä (peilaa vaakasuunnassa)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Peilaa pystysuunnassa</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Liitä näkymä (peilaa pystysuunnassa)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Kierrä näkymää</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Tuo bittikarttatiedosto</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bittikarttatiedostot (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Maskin muokkaus</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Tämä maskausprojekti on tehty eri paneelikoolle; projektorin paneeli on %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>Maskausprojektissa on reunan väri, jota ei ole olemassa.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Maskausprojektin reunassa on yli %1 ohjauspistettä.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Maskausprojektin bittikartta on suurempi kuin projektorin paneeli.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Projektitiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Tiedosto ei kelpaa maskausprojektiksi.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Projektitiedostoa %1 ei voi tallentaa: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Maskattua kuvaa ei voi viedä kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskaus</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>maskin tiedostoja ei voitu luoda</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>projektorin tiedostoa ei voitu ladata</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>projektori hylkäsi komennon &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>projektissa ei ole maskia sen muistille</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Muokkaa pisteitä</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Lisää piste</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Poista piste</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Asetusten hienosäätö</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Hienosäädä valintaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Kopioi valittu kohde</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Vaihda kuva</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Kohdista vaakasuunnassa</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Kohdista valitut pisteet vaakasuunnassa</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Kohdista pystysuunnassa</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Kohdista valitut pisteet pystysuunnassa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Kumoa toiminto</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Tee toiminto uudelleen</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Kohdetta %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Huolto-IP:n virhe</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Toiminto aikakatkaistiin</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Socketin sidonta epäonnistui</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Se voi olla jo sidottu, tai tarvitaan pääkäyttäjän oikeudet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Verkkovirhe</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Käyttäjä keskeytti</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Komentovirhe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Tuntematon komento</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP puuttuu</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Komennon aikakatkaisu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Viivamaski</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Reuna</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineaarinen</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Luonnollinen</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yläosa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinaatti</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Bittikarttamaski</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Keskikohta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>Sovita projektorin resoluutioon</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Maskauksen hallinta</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Käyttäjä 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Käyttäjä 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Kirjoita projektoriin</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Poista maski projektorista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Näytä solmu</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Maskaustiedosto</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Avaa projekti</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Tallenna projekti</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Tallenna projekti nimellä</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Vie ulkoiseen bittikarttaan</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Nollaa maskaus</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Tuo bittikarttatiedosto</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Bittikarttatiedostot (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Tiedosto ei ole luettava kuva.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Projektitiedostot (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Tallenna projektitiedosto</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Vie bittikarttatiedosto</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>BMP-tiedoston on oltava yksivärinen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Maski piirrettiin, kun Muisti on &quot;Pois&quot;: mikään muisti ei säilytä sitä.
Säilytetäänkö se kohteen &quot;%1&quot; maskina? (Ei: se hylätään ja &quot;%1&quot; näyttää oman maskinsa.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Lukitse maski paikalleen</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Päivitys käynnissä...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>JSON-tiedoston jäsentäminen epäonnistui.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>Tarjottua päivitystä ei voi käyttää: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Tarkista tiedostopäivitykset</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Ohjelmisto voidaan päivittää. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Ladattua kohdetta %1 ei tallennettu: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Asennuspakettia %1 ei voi purkaa: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Päivitysohjelma sulkee sovelluksen asennusta varten.
Haluatko jatkaa nyt?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Päivitä tiedostot</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Päivitysten tarkistusvirhe</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Tapahtui yksi tai useampi SSL-virhe:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL-virheet</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Päivitetään %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Koko: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Koko: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Paikallista latauspolkua ei saada</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>Paikalliseen sijaintiin ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Asennuspakettia ei voi suorittaa</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Ladattu tiedosto poistettiin.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Ladattua tiedostoa %1 ei voitu poistaa: älä pura sitä.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Näyttöasetus</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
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
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Vasen ylä</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Läpinäkyvyys</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Aikakatkaisu</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Aina päällä</translation>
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
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Projektorin asetukset</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Projisointitila</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Etu, pöytä</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Etu, katto</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Taka, pöytä</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Taka, katto</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Automaattinen lähde</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automaattinen virrankatkaisu</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Automaattinen käynnistys</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Valkokankaan muoto</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Liipaisin</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Valkokangas</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Kaukosäätimen anturi</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>PIP-asetus</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>PIP-tulo</translation>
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
        <translation>Komponentti-BNC</translation>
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
        <translation>Uusi kohde</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>PIP-sijainti</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D-muoto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Rinnakkain</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Ylä- ja alakkain</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Kuvajaksoinen</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Silmien vaihto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Pimeä aika</translation>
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
        <translation>Synkronoinnin viive</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Synkronoinnin viite</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Sisäinen</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Ulkoinen</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Jäähdytysolosuhteet</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pöytä</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Katto</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Vapaa kallistus</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Korkea paikka</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Lämpötila (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Ilmanotto</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>–</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>Lämpö 1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>Lämpö 2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>Lämpö 3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>Lämpö 4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>Vesipumpun kierrosluku</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Verkkomääritys</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Valmiustilan virta</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Verkkotila</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verkkoasetusten muuttaminen voi katkaista yhteyden. Etsi projektori uudelleen.&lt;/p&gt;&lt;p&gt;Jotkin järjestelmät on ehkä käynnistettävä uudelleen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Mukautettu logo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Käynnistyslogo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Kirjoita projektoriin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Projektorin komentojen hallinta</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Kaikki projektorin asetukset palautetaan tehdasarvoihin.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Käytä verkkoasetusta</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Odota.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>”%1” ei ole kelvollinen osoite: tarvitaan neljä pisteillä erotettua lukua väliltä 0–255.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>”%1” ei ole kelvollinen aliverkon peite: sen bittien on oltava ykkösiä, joita seuraa vain nollia.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>Verkkomääritys on muuttunut.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Ota muutokset käyttöön painamalla [OK].</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Peruuta muutokset painamalla [Peruuta].</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Siirto käynnissä...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Odota kirjoittamisen ajan.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Toiminto aikakatkaistiin</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Socketin sidonta epäonnistui
Se voi olla jo sidottu, tai tarvitaan pääkäyttäjän oikeudet</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Verkkovirhe</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Käyttäjä keskeytti</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Komentovirhe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Aloita ohjelmointi</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Ohjelmointi valmis.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Projektori ei antanut kelvollista osoitetta logon lähetykseen (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Projektori hylkäsi logon lähetystilan.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Projektori kieltäytyi kirjoittamasta logoa.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>DBF-lähetystä ei tueta. (Tarkista CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Ohjelmointivirhe.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Projektori hylkäsi DBF-lähetystilan.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Epäonnistui. Projektoria ei tueta.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB-yhteys epäonnistui, tarkista USB-kaapeli</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB-tiedonsiirto epäonnistui, tarkista projektorin asetukset</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Ohjain ei siirtynyt käynnistyslataimeensa.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>Sektorin %1 tyhjennys epäonnistui.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Ohjain pysyi varattuna sektorin %1 tyhjennyksen jälkeen.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Tyhjennetään...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Ohjain hylkäsi ohjelmointialueen.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>Ohjelmointi epäonnistui tavussa %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Ohjelmointi</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Tarkistus epäonnistui: ohjaimen tarkistussumma eroaa logon tarkistussummasta.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Tarkistettu OK!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Projektorin yhteys katkaistaan 2 minuutin kuluttua.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Avaa kuva</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Tiedoston enimmäiskoko</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Väärä tiedostomuoto (sen on oltava BMP-tiedosto)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>Kuvan koon on oltava %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Kuvatiedostot (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Kuvatiedostot (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>BMP:n latausvirhe</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Kirjoita mukautettu logo</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Haluatko varmasti kirjoittaa mukautetun logon projektoriin?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Tätä mallia ei valitettavasti tueta.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Projektori ei kytkenyt USB-tilaansa päälle.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Logotiedosto puuttuu tai on vioittunut. Avaa logo uudelleen.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Tyhjennä mukautettu logo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Haluatko varmasti tyhjentää projektorin mukautetun logon?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Tiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Logo on %1 x %2 pikseliä, projektorin natiivitarkkuus on %3 x %4: projektori ei ehkä näytä sitä koko ruudulla.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Logoa %1 ei voitu valmistella projektorille: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Avaa toinen kuva tai vapauta tilaa kohteessa %1 ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Logotiedostoa %1 ei voi enää lukea.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Avaa logo uudelleen ja kirjoita se sitten projektoriin.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Tarkista, että projektori on päällä ja tavoitettavissa, ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Kirjoita logo uudelleen. Jos se epäonnistuu taas, sammuta projektori ja käynnistä se uudelleen ja yritä vielä kerran.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Projektori ei vastannut tyhjennyskomentoon.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Tarkista, että projektori on päällä ja tavoitettavissa, ja tyhjennä logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Projektori ei vastaanottanut tiedostoa ajoissa. Tarkista verkkoyhteys projektoriin ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Sulje ohjelma, joka käyttää tiedostonsiirtoporttia, ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Logotiedostoa ei voitu lukea. Avaa logo uudelleen ja kirjoita se sitten projektoriin.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Tarkista verkkoyhteys projektoriin ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Projektori hylkäsi tiedoston. Avaa logo, jonka projektori hyväksyy (bittikartta sen natiivitarkkuudella), ja kirjoita se sitten uudelleen.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Kirjoita logo uudelleen; jos se epäonnistuu taas, sammuta projektori ja käynnistä se uudelleen.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Projektorin komentotiedostossa ei ole komentoa &quot;%1&quot;, jota logon lähetys tarvitsee.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Päivitä komentotiedostot (Config, OTA) tai kirjoita logo projektorin valmistajan työkalulla.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Projektorin komentotiedostossa ei ole kyselyä &quot;%1&quot;, joten lähetyksen osoite on tuntematon.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Päivitä komentotiedostot (Config, OTA) ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Mukautetun logon kirjoittaminen kohteeseen %1 epäonnistui.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektori ei vastannut komentoon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Tarkista projektorin verkkoasetukset ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Odota, kunnes projektoriin ei ole käynnissä muuta siirtoa ja se näyttää kuvaa, ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Avaa logo, jonka projektori hyväksyy (bittikartta sen natiivitarkkuudella), ja kirjoita se sitten uudelleen.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Odota, kunnes projektoriin ei ole käynnissä häivytystiedoston siirtoa, ja kirjoita logo sitten uudelleen.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Mukautettu logo kirjoitettiin projektoriin %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Projektori %1 ei poistunut USB-tilastaan.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Sammuta projektori ja käynnistä se uudelleen ennen kuin käytät sitä taas.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Projektori kieltäytyi kytkemästä USB-tilaansa päälle.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Mukautettu logo kirjoitettiin projektoriin %1 USB:n kautta.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Projektori %1 kieltäytyi tyhjentämästä mukautettua logoaan.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Projektorin %1 mukautettu logo tyhjennettiin.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Tiedoston %1 koko on %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Raja koskee projektorille muunnettua kuvaa:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 kuvapistettä 16 bitillä kuvapistettä kohden vie %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Avaa kuva</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Kuvatiedostot (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lue projektorista</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Kuvatila</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Suuri kirkkaus</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Esitys</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrasti</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Kylläisyys</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Terävyys</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Värilämpö</translation>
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
        <translation>Alkuperäinen</translation>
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
        <translation>S-käyrä</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Kohinanvaimennus</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Dynaaminen musta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Kuvasuhde</translation>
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
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Kuvan reunojen peitto</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Tasoitettu kuva</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Valon sammutusajastin</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Pysäytä kuva</translation>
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
        <translation>Vie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Tulotasapaino</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirtymä</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Väritila</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Tallenna asetukset nimellä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Asetustiedoston tallennusvirhe!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Projektitiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Projektitiedosto %1 ei ole kelvollista XML:ää (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Projektitiedosto %1 ei ole kelvollista XML:ää (rivi %2, sarake %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Laitteen %1 projektitietoja ei voi kirjoittaa XML-muotoon (%2); tiedosto jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>”%1” ei ole kelvollinen projektin nimi.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Kansiota %1 ei voi luoda.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Projektikansiota ei ole asetettu.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Projektoriluetteloa ei voi kopioida kohteeseen %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Projektitiedostoa ei ole asetettu.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Kohdetta %1 ei voi poistaa.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Kansiota %1 ei voi poistaa.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Tiedostoa %1 ei voi poistaa.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Luokan ”%1” asetuksella ei ole nimeä, eikä sitä voi tallentaa.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>sen kansioon %1 ei voi lisätä uusia tiedostoja (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Projektin nimi</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Luo kohteeseen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Projekti on jo olemassa.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>on kansio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>tiedostoa ei ole</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Ryhmän nimi ei saa olla tyhjä.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Nimissä ei saa olla pilkkua eikä rivinvaihtoa.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>”Found” on varattu löydetyille projektoreille.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Virheellinen IP-osoite.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP-osoite on jo olemassa.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Nimissä ei saa olla ohjausmerkkejä.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektori</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Virta päälle</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Muokkaa asettelua</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Poista projektori</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Tunnista</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Poista ryhmä</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Lisää projektori</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Nimeä ryhmä uudelleen</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Muokkaa projektoria</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Lue projektorin asetukset</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Lue ryhmän asetukset</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Kirjoita projektorin asetukset</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Kirjoita ryhmän asetukset</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Etsitään...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Tiedostoa ei voitu lukea, kun se avattiin, joten se jätetään ennalleen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Tallennus epäonnistui
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>EI tallenneta tähän ryhmään!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Ryhmä on jo olemassa.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Uudelleennimeäminen epäonnistui</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Poisto epäonnistui</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Vähintään yksi ryhmä tarvitaan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Haluatko varmasti poistaa ryhmän ”%1”?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Haluatko varmasti poistaa projektorin ”%1”?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>Toiminto ohitettiin, koska kaikki projektorit ovat poissa verkosta tai valmiustilassa</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Projektori on poissa verkosta tai valmiustilassa.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Haluatko silti jatkaa?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Kirjoita asetukset projektoriin</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Seuraava vaihe: napsauta ryhmän projektoria, niin voit käsitellä sitä sivulla &quot;Säätö&quot;.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Seuraava vaihe: vedä projektorit kohdasta &quot;Found&quot; ryhmään. Luo ryhmä napsauttamalla &quot;Found&quot; hiiren oikealla painikkeella ja valitsemalla &quot;Lisää ryhmä&quot;.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Projektoreita ei ole vielä löytynyt: tarkista verkkokortti valintanauhan kulmassa (&quot;Paikallinen IP-liitäntä&quot;); Beamdesk hakee uudelleen heti, kun sitä muutetaan.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Projektoriluettelo</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Ryhmiä ja projektoreita lisätään, muokataan ja poistetaan Hallinta-sivulla.</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Näytä vääristys</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Kohdista vääristys</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Et ole tehnyt kalibrointia aiemmin</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Verkkoyhteysvirheet</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Tarkista seuraava kohta</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Projektorin yhteys.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Verkkoyhteys</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>Tallennettu näyttöasettelu ei kelpaa</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Kalibrointivirheet</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Vääristystiedostoa ei voi lähettää</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Projektorin %1 tulostiedostoja ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Projekti ei ottanut projektorin %1 tulosta vastaan</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Projektorin %1 häivytyksen tulosta ei voitu tallentaa</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Projektorivirheet</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>Projektorin tila on pois.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Et ole tehnyt kalibrointia aiemmin.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Vaihda päälle/pois napsauttamalla</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Lisää työ</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Ajastettu tehtävä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Tiheys / Joka</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Aloituspäivä</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Viimeisin ajo</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Muokkaa / Poista</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Nykyinen tila</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Poista ajastettu tehtävä</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Haluatko varmasti poistaa tämän ajastetun tehtävän?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Projektori</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Toiminto valmis</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Mikään tämän tietokoneen ohjelma ei voi näyttää tiedostoa %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Asiakirja %1 puuttuu.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Varoitus!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 on jo käynnissä!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>projektori ei ottanut maskia vastaan</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>maski muistissa %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>projektin tallentama vääristys ei sovi tämän projektorin paneeliin</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>projektorin komennoissa ei ole verkkopalvelun osoitetta</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>projektori hylkäsi komennon &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>projektori ei antanut tiedostopalvelunsa osoitetta (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>ei vastausta komentoon &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>projektori ei ottanut vääristystiedostoa vastaan</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>mukautettu vääristys muistissa %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Valmiustila</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Lämpenee</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Heijastaa</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Jäähdytys</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei verkossa</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testikuvio</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Päivitystiedot</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Shakkilauta</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Ristikko</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Pystypurske</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Vaakapurske</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Väripalkit</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>peruutettu</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>ei yhteyttä</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1/%2 komentoa ilman vastausta</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Peruutettu</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Epäonnistui: %1/%2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>merkinnällä ei ole nimeä</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>merkinnällä ”%1” on absoluuttinen polku</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>merkintä ”%1” nousee kansionsa ulkopuolelle</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>merkintä ”%1” on linkki</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>se ei ole luettava ZIP-arkisto</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>arkisto on tyhjä</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>purettuna se vie %1 tavua, enemmän kuin kohteessa %2 on vapaata tilaa</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>sitä ei voitu purkaa kohteeseen %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>”%1” päätyi kohteen %2 ulkopuolelle</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>palvelin vastasi %1 %2 kohteelle %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>ilman tilaa</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 ei ole https-osoite</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>sen luettelossa oleva koko ei ole tavumäärä</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>sen luettelossa oleva SHA-256 ei ole 64 heksadesimaalinumeroa</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>lataus katkesi (%1/%2 tavua)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>sen koko on %1 tavua, luettelossa %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>sen SHA-256 eroaa luettelosta</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>palvelin ei antanut pituutta, johon verrata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>”%1” ei ole pelkkä tiedostonimi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>”%1” ei ole https-osoite</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Näytä vääristys</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Kohdista vääristys</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: projektiin ei ole tallennettu sille mukautetun vääristyksen muistia, mitään ei luettu.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: projektiin ei ole tallennettu sille mukautetun vääristyksen muistia, mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: projektori ei käytä mukautetun vääristyksen muistia, mitään ei luettu.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: mukautettua vääristystä ei luettu.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: mukautettua vääristystä ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Pysäytetty: mukautettua vääristystä ei luettu 1 projektorista.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Pysäytetty: mukautettua vääristystä ei kirjoitettu 1 projektoriin.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Pysäytetty: mukautettua vääristystä ei luettu %1 projektorista.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Pysäytetty: mukautettua vääristystä ei kirjoitettu %1 projektoriin.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: projektorissa ei ole mukautetun vääristyksen muistia, mitään ei luettu.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: projektorissa ei ole mukautetun vääristyksen muistia, mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Projektorilla ei ole osoitetta.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Projektorin komentotiedostossa ei ole komentoa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Projektori ei tunne komentoa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Projektori hylkäsi komennon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Odota, kunnes projektori näyttää kuvaa eikä siihen ole käynnissä muuta siirtoa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Projektori ei vastannut komentoon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Sen editori suljettiin sillä välin.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Tarkista, että projektori on päällä ja tavoitettavissa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Projektori ei antanut kelvollista osoitetta siirtoa varten (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Tarkista projektorin verkkoasetukset ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>Projektissa ei ole valittu sille mukautetun vääristyksen muistia.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Projektori ei käytä mukautetun vääristyksen muistia.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Sille ei ole valittu mukautetun vääristyksen muistia.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Projektori ei saanut siirtoa valmiiksi ajoissa.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Projektori ei vastannut komentoon &quot;%1&quot; ajoissa.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Projektorilla ei ole mukautetun vääristyksen muistia.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Sen verkkotilaa ei voitu palauttaa, se voi olla yhä huoltotilassa: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>Näkymä ei näytä sitä, joten sen vääristymää ei voitu kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Tiedosto ei kelpaa mukautetuksi vääristykseksi.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Mukautetun vääristyksen pikanäppäimet:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Siirrä solmua tai viivaa %1 pikseli.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Siirrä solmua tai viivaa %2 pikseliä.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Siirrä solmua tai viivaa %3 pikseli.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Valitse solmu tai viiva.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Valitse projektori.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Valitse kaikki solmut.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Valitse kiinnostava alue hiirellä napsauttamalla:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Lisää kamera</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Mobiililaitteen IP-osoite  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>Tietokoneen IP-osoite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP-nimi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Nopea laskenta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Lisää projektori</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Virheellinen IP-osoite.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Haluatko määrittää mosaiikin
automaattisesti?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
</TS>
