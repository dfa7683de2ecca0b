<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Avertissement&#xa0;: ce programme informatique est protégé par les lois sur le droit d&apos;auteur et les traités internationaux. Toute reproduction ou distribution non autorisée de ce programme, ou d&apos;une partie de celui-ci, peut entraîner de lourdes sanctions civiles et pénales et fera l&apos;objet de poursuites dans toute la mesure permise par la loi.</translation>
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
        <translation>Modèle pris en charge</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Les notes de version ne peuvent pas être affichées.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Réglage des coins</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Gauche H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Gauche V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Droite H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Droite V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Linéarité</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Trapèze H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Trapèze V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Rapport de projection</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Coin de mur</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Mode coins</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Haut X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Haut Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Bas X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Bas Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Gauche X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Gauche Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Droite X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Droite Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Suppression</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vide</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Ce projecteur ne prend pas en charge le téléchargement du fichier DBF</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Ce projecteur ne prend pas en charge le téléchargement du fichier DBD_BIAS</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Le fichier DBF est endommagé (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Ce projecteur ne prend pas en charge l&apos;envoi du fichier DBF</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Ce projecteur ne prend pas en charge l&apos;envoi du fichier DBD_BIAS</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Ce projecteur ne peut pas supprimer le fichier DBF (Gain).</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Ce projecteur ne peut pas supprimer le fichier DBF (Bias).</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abandon par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Le projecteur a refusé le fichier DBF (Gain).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Le projecteur n&apos;a pas supprimé le fichier DBF (Gain).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Le fichier Blend Bias est vide.
Voulez-vous effacer les données Blend Bias sur le PC&#xa0;?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Le projecteur a refusé le fichier DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Le projecteur n&apos;a pas accepté le fichier DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Le projecteur n&apos;a pas supprimé le fichier DBF (Bias).</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Le contenu Blend Gain est vide.
Voulez-vous effacer les données Blend Gain sur le PC&#xa0;?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>Le fichier DBF reçu du projecteur est endommagé (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Le fichier Blend Bias est vide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>Erreur QTftp&#xa0;: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Délai de commande dépassé</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Le projecteur n&apos;a pas répondu (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Veuillez patienter pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Erreur de programmation.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Écriture terminée.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 n&apos;est pas une adresse de projecteur</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 n&apos;a pas d&apos;adresse de service de fichiers (sa dernière partie est 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>l&apos;adresse de service de fichiers de %1 serait l&apos;adresse de diffusion %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>aucun nom de fichier choisi</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>le résultat de calibrage %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 n&apos;a pas fermé son obturateur : la commande a été refusée ou sans réponse.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 n&apos;a pas ouvert son obturateur : la commande a été refusée ou sans réponse.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>Rien n&apos;a été capturé avec lui. Vérifiez le projecteur et sa connexion réseau, puis refaites l&apos;étape.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Erreur du projecteur</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>La largeur de fusion « %1 » de %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 règle « %2 » de %3 à %4, et non à %5 (largeur de fusion %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Erreurs de fusion des bords</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>Rien n&apos;a été envoyé aux projecteurs. Veuillez choisir une largeur de fusion plus petite.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Veuillez utiliser des projecteurs du même modèle</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Erreur de disposition</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Veuillez remplir la disposition</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Il faut au moins deux projecteurs</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Erreur de méthode</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Veuillez choisir une méthode</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Les projecteurs ne prennent pas en charge cette fonction</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Veuillez d&apos;abord réinitialiser la mosaïque et actualiser la sortie HDMI</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Les résolutions des projecteurs sont différentes</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Le projecteur est éteint</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Déformation libre non prise en charge</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Assistance caméra</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Erreur de transfert</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Erreur de commande</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vide</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Délai de commande dépassé</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Précédent </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Suivant      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Veuillez sélectionner la fonction</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Alignement de l&apos;écran</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Correspondance d&apos;image</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Empilement</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Déformation + zone de fusion</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Zone de fusion</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Appliquer le résultat du calibrage</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Ajuster automatiquement la géométrie à la zone cible de la multiprojection.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Ajuster la teinte, la saturation, le gain et la luminosité avec l&apos;aide de la caméra pour obtenir des couleurs homogènes en multiprojection.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Corriger automatiquement la géométrie dans la zone fixe lors de l&apos;empilement en multiprojection.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Caméra  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Groupe de projecteurs  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Sortie d&apos;affichage  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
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
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Région d&apos;intérêt</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Maintenir = répétition auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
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
        <translation>Seuil </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Seuil d&apos;image</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Seuil de rayon</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Marge du cercle</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Démarrer la collecte d&apos;informations</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Annuler   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Mode de réglage</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Sélection de nœud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Gauche haut</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Droite haut</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Gauche bas</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Droite bas</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Milieu haut</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Milieu bas</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Réglages de la zone de fusion</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Mire géométrique</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Mire de couleur pure</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Mire </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Gain rouge</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Puissance lumineuse </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Gain vert</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Température de couleur</translation>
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
        <translation>Natif</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Gain bleu</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Initialisation       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Contrôle objectif proj.  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Filtrage caméra    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Réglage fin    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Erreurs de connexion réseau</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Veuillez vérifier l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Connexion au projecteur.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Connexion réseau</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Veuillez changer de caméra</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Erreur caméra - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Veuillez configurer une caméra utilisable</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Erreur caméra - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Veuillez configurer une caméra disponible</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Erreur caméra</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Erreurs de connexion</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Veuillez vérifier la connexion</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Erreur de disposition</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Erreur du projecteur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Terminer </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Enregistrer le fichier de maillage</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Erreurs d&apos;exportation</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>Le maillage de %1 n&apos;a pas été exporté</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Erreur de dossier</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Impossible de créer le dossier de calibrage</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Veuillez affecter un projecteur à chaque case de la disposition</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Erreur d&apos;affichage</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Veuillez sélectionner correctement le périphérique d&apos;affichage</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Erreur de fonction</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Veuillez sélectionner une fonction à exécuter</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Veuillez sélectionner une caméra disponible</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Veuillez placer plus d&apos;un projecteur dans la disposition</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibrage auto</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Voulez-vous vraiment effectuer le calibrage</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Tous les réglages seront réinitialisés.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Les projecteurs ne prennent pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Erreur de mosaïque</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Veuillez réinitialiser la mosaïque ; vous pouvez utiliser le bouton Par défaut à côté de la liste des fonctions</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Veuillez vérifier que les réglages conviennent au calibrage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Plus d&apos;une sortie</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Pas la même sortie d&apos;affichage</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Projecteur %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Vérification en cours, veuillez patienter.</translation>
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
        <translation>Actif</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>3D auto</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Lumineux</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Plafond avant</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Plafond arrière</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barres de couleur</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Réglage des coins</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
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
        <translation>Bas</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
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
        <translation>Séquentiel trames</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Forme libre (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Avant + arrière</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Complet (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Gains et élévations</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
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
        <translation>Interne</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitée</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Limitée (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Longue focale</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Harmonisation manuelle des couleurs</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Mémoire 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Mémoire 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Mémoire 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Autre, voir le modèle</translation>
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
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Arrière</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Courte focale</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Haut/Bas</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>Objectif UST</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utilisateur 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utilisateur 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Mappage utilisateur</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Coin de mur</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Blanc «&#xa0;complet&#xa0;»</translation>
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
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP&#xa0;: Catégorie</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Nom de la fonction</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>Commande OP</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Réinitialiser les réglages du mode d&apos;image actuel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>La teinte, la saturation et le gain se règlent dans le mode couleur « %1 » : choisissez-le sous « %2 ».</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>Plage HDMI</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>Format HDMI</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Mire auto</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. couleur</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Suppression d&apos;image</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Tous les réglages du mode d&apos;image actuel seront réinitialisés. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>projecteur %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>le gain rouge du blanc</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>le gain vert du blanc</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>le gain bleu du blanc</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>un gain de blanc</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>le gain rouge</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>le gain vert</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>le gain bleu</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>le gain cyan</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>le gain magenta</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>le gain jaune</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>le gain de la couleur</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>pas plus proche : les valeurs précédentes ont été rétablies</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>la correction ne s&apos;est pas stabilisée</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Écart entre les projecteurs (caméra, avant et après) :</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Le blanc des projecteurs diffère plus que les fenêtres de correspondance des gains de blanc ne peuvent compenser : la puissance lumineuse des plus clairs, sur cette page, les rapproche.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>La baisse de luminosité de la caméra vers les bords de son image a été mesurée et retirée (jusqu&apos;à %1 % dans les zones mesurées).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>La baisse de luminosité de la caméra vers les bords de son image a été mesurée : moins de 0,5 % dans les zones mesurées.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>La baisse de luminosité de la caméra vers les bords de son image n&apos;a pas pu être mesurée : une partie d&apos;un écart peut venir de la caméra.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>les fenêtres de correspondance ne peuvent pas combler l&apos;écart restant</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 ne peut pas combler l&apos;écart restant dans sa fenêtre de correspondance %2..%3 (%4 à %5, %6 à %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 ne peut pas combler l&apos;écart restant dans ses fenêtres de correspondance (%2 à %3 sur %4..%5, %6 à %7 sur %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Vérification des couleurs</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Les mesures de la caméra ne correspondent pas à la demande (un niveau au-delà de 255 ou un autre nombre de points).
Vérifiez la caméra, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>La caméra n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>La caméra ne répond pas à ses mesures.
Vérifiez la caméra et son adresse, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>La caméra voit peu de lumière de %1 en blanc.
Vérifiez que son obturateur est ouvert et qu&apos;il affiche sa sortie d&apos;affichage, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>La caméra voit %1 à peine plus clair en blanc qu&apos;en noir.
Assombrissez la pièce ou augmentez l&apos;exposition de la caméra, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>La caméra n&apos;a jamais vu %1 afficher la couleur demandée.
Vérifiez que chaque sortie d&apos;affichage alimente son projecteur, puis recommencez.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 n&apos;a pas accepté un réglage de couleur rétabli.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 n&apos;a pas accepté un réglage de couleur (refusé ou sans réponse).
Vérifiez le projecteur, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>La caméra saturait à 255 : sa lumière a été réduite à %1 Hz, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>La caméra sature à 255 même avec sa lumière la plus faible.
Atténuez les projecteurs ou éloignez la caméra, puis recommencez.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>L&apos;image de la caméra sature à 255 dans les zones des projecteurs.
Réduisez l&apos;exposition de la caméra, puis recommencez.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Correspondance des couleurs annulée : les réglages de couleur ont été rétablis.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Les réglages de couleur ont été rétablis tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Correspondance des couleurs</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>Étalonnage HSG blanc</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>Étalonnage HSG rouge</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>Étalonnage HSG vert</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>Étalonnage HSG bleu</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>Étalonnage HSG cyan</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>Étalonnage HSG magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>Étalonnage HSG jaune</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>Aucune image n&apos;arrive de la caméra.
Vérifiez que la caméra est allumée et envoie ses images, puis recommencez.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>La caméra voit encore la zone du projecteur précédent.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Erreur de bruit</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Veuillez ajuster le seuil pour réduire le bruit de la lumière ambiante, ou éteignez la lumière</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Impossible d&apos;écrire le résultat couleur de %1</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>étape de couleur</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Erreurs de connexion réseau</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Ces projecteurs n&apos;ont pas accepté tous les réglages de couleur</translation>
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
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Fusion des bords</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Logo personnalisé</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Sélection d&apos;entrée</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Resynchroniser</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Suppression d&apos;image</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Salve V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Salve H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barres de couleur</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Enregistrer le fichier journal sous</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Erreur d&apos;enregistrement du fichier journal&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Logo personnalisé</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Résolution native</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Écrire dans le projecteur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Erreur de commande</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vide</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Délai de commande dépassé</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Enregistrer le fichier de déformation</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Fichiers de déformation (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Afficher le fichier de déformation</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de déformation libre.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Ouvrir un fichier de correction</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>Points du maillage DCT vides.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Fichier non valide pour un projet de déformation libre.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Fichiers de maillage (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Ouvrir un fichier de maillage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Le projet de déformation n&apos;a pas pu être enregistré dans le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Le projet de déformation est enregistré dans le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Enregistrer le fichier de maillage</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Fichiers de maillage (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>Le maillage est enregistré dans le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Le fichier de déformation n&apos;a pas pu être écrit&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>La déformation ne peut pas être calculée&#xa0;: des lignes ou colonnes de la grille se croisent ou se touchent. Déplacez les points de contrôle en %1 (comptés depuis le coin supérieur gauche) pour qu&apos;elles ne se touchent plus ; la déformation n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>La déformation ne peut pas être écrite : elle atteint (%1, %2), au-delà de la plage que le projecteur accepte. Ramenez les points de contrôle en %3 (comptés depuis le coin supérieur gauche) vers le panneau ; la déformation n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Le fichier de maillage %1 porte la déformation en (%2, %3), au-delà de la plage que le projecteur accepte ; il n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>L&apos;éditeur de %1 n&apos;affiche aucune déformation : aucune déformation n&apos;a été créée, rien n&apos;a été envoyé au projecteur. Ouvrez ou réinitialisez d&apos;abord la déformation.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Aligner les grilles sélectionnées</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Réinitialiser les grilles sélectionnées</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Lignes symétriques</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Colonnes symétriques</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Lignes uniformes</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Colonnes uniformes</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Ajouter une ligne verticale</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Supprimer la ligne verticale</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Supprimer la ligne horizontale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Erreur de commande</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Fichier non valide pour une déformation libre.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Délai de l&apos;opération dépassé</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Impossible de lier le socket
Il est peut-être déjà lié ou vous avez besoin des droits root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abandon par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Le fichier de commandes du projecteur n&apos;a pas de commande « %1 ».</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Le projecteur n&apos;a pas répondu à la commande « %1 ».</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Vérifiez que le projecteur est allumé et joignable, puis réessayez.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Le projecteur ne connaît pas la commande « %1 ».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>La commande « %1 » n&apos;a pas pu être envoyée : le projecteur n&apos;a pas d&apos;adresse.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Le projecteur a refusé la commande « %1 ».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Attendez que le projecteur affiche une image et qu&apos;aucun autre transfert ne soit en cours vers lui, puis réessayez.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Le fichier de déformation n&apos;a pas pu être créé, rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Aucune commande de réception ne correspond au réglage Smooth Picture du projecteur.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Le transfert a été arrêté.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Le projecteur a envoyé un fichier non valide (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Écrivez une déformation dans la mémoire du projecteur, puis relisez-la.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Vérifiez la connexion réseau avec le projecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>La lecture du fichier %1 depuis le projecteur a échoué (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>L&apos;envoi du fichier %1 au projecteur a échoué (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Écrire dans les projecteurs</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Déformation libre écrite dans le projecteur.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>L&apos;écriture de la déformation libre a échoué.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Déformation libre affichée sur le projecteur.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>L&apos;affichage de la déformation libre a échoué.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Déformation libre lue depuis le projecteur.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>La lecture de la déformation libre a échoué.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Mémoire de déformation libre effacée.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>L&apos;effacement de la mémoire de déformation libre a échoué.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Point de saisie affiché sur le projecteur.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>L&apos;affichage du point de saisie a échoué.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>L&apos;écriture de la déformation libre dans %1 a échoué.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>La lecture de la déformation libre de %1 a échoué.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Rien n&apos;a été écrit dans %1.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Rien n&apos;a été lu depuis %1.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Non écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Non lu depuis %1 : %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Ignoré %1 : %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Non écrit, le transfert ayant été arrêté : %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Non lu, le transfert ayant été arrêté : %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Écrit dans les projecteurs : %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Lu depuis les projecteurs : %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>La vue ne montre aucun projecteur : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>La vue ne montre aucun projecteur : rien n&apos;a été lu.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>L&apos;affichage de la déformation libre sur %1 a échoué.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>L&apos;effacement de la mémoire de déformation libre de %1 a échoué.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>L&apos;affichage du point de saisie sur %1 a échoué.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Écrire dans les projecteurs</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Contrôle de la déformation libre</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Écrire dans le projecteur</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Colonnes (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Lignes (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symétrique</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Mode d&apos;accrochage</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Mode de répartition</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Réinitialiser le maillage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Actualiser la déformation après modification du lissage de l&apos;image</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Couleur de nœud</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Couleur de bordure de nœud</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Bordure de nœud</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Couleur du nœud sélectionné</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nœud sélectionné</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Couleur de bordure du nœud sélectionné</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Bordure de sélection</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Fichier de déformation</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Ouvrir un fichier de maillage</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Enregistrer le maillage sous</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Pas de déplacement au clavier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Colonnes (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Lignes (%1-%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>La résolution peut modifier la déformation existante.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Voulez-vous effectuer la modification&#xa0;?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Fichiers de maillage (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>La mémoire utilisateur %1 est vide.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Infos de mise à jour</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Le projecteur a indiqué la mémoire %1, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utilisateur 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utilisateur 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Sélectionner un nœud ou une ligne.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Sélectionner un projecteur.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Sélectionner tous les nœuds.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>plus court qu&apos;un en-tête</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>champs de taille illisibles</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>la classe %1 avec %2 x %3 n&apos;est pas une géométrie de dalle</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>somme de contrôle de l&apos;en-tête</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>somme de contrôle du contenu</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>plus grand que tout fichier de fusion</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Échec du nouveau projet</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Le projet existe déjà.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Ajouter un projecteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Ajoutez d&apos;abord un groupe.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Nouvelle tâche planifiée</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Modifier la tâche planifiée</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Veuillez sélectionner un jour.</translation>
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
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 n&apos;existe pas ici : cette nuit-là, l&apos;heure est avancée au-delà. Veuillez choisir une autre heure ou une autre date de début.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Sauvegarde des paramètres ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>aucun réglage connu pour ce projecteur, aucun fichier écrit</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>aucun fichier écrit</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>le nom de fichier %1 n&apos;est pas utilisable</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>le fichier %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Certains projecteurs n&apos;ont pas été sauvegardés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interface IP locale</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Utiliser cette IP pour se connecter aux cibles</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Nombre max. de cibles à rechercher</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Nombre maximal de cibles à rechercher</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>Port UDP RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>Port UDP TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Saisissez un port de 1 à 65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Aucune interface trouvée</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Écrire dans le projecteur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Voulez-vous vraiment supprimer ce projet&#xa0;?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Le projet n&apos;a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Lire les réglages du projecteur</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Sauvegarde des paramètres ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>aucun réglage lisible connu pour ce projecteur</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>non enregistré dans le projet (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Certains réglages n&apos;ont pas pu être lus dans le projet&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Le groupe existe déjà.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Échec du renommage</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Modifier le projecteur</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Nom du projecteur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Échec de la modification</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Restauration des paramètres ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Ces fichiers de sauvegarde ont été créés pour un autre projecteur&#xa0;:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Voulez-vous quand même les restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>aucun fichier de sauvegarde choisi</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 n&apos;est pas un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valeurs contenant des caractères de contrôle refusées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Certains projecteurs n&apos;ont pas été entièrement restaurés&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1&#xa0;: %2 (conçu pour %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Le projet existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Le projet n&apos;a pas pu être remplacé.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>Plage d&apos;adresses IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Adresse IP non valide.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Plage IP non valide&#xa0;: la deuxième IP doit être supérieure ou égale à la première.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Configuration utilisateur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Intervalle d&apos;interrogation de l&apos;état</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Fichiers de commandes</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Emplacement du journal</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Conserver le journal</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Écrire les réglages dans le projecteur</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Restauration des paramètres ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>le projet n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valeurs contenant des caractères de contrôle refusées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Certains réglages n&apos;ont pas pu être écrits dans les projecteurs&#xa0;:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non écrit</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 non écrit (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Écrit :</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>réglages (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>Transfert DBF</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Fusion des bords désactivée</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Le fichier DBF est endommagé (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>Le fichier DBF ne correspond pas à la résolution du projecteur actuel.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Veuillez effectuer un téléchargement DBF avant d&apos;enregistrer un fichier DBF.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Veuillez effectuer un téléchargement DBF Bias avant d&apos;enregistrer un fichier DBF Bias.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Le fichier de fusion de %1 ne peut pas aller vers %2&#xa0;: sélectionnez d&apos;abord ce projecteur.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Veuillez ouvrir un fichier DBF Blend avant l&apos;opération.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Veuillez ouvrir un fichier DBF Bias avant l&apos;opération.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Lecture du groupe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusion des bords</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Mire d&apos;alignement</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Position du projecteur</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Largeur de fusion</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Rehaussement du noir</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Zone de rehaussement du noir</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Haut gauche X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Haut gauche Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Haut droite X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Haut droite Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Bas gauche X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Bas gauche Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Bas droite X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Bas droite Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Position de début de fusion</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformité</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Gain rouge</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Gain vert</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Gain bleu</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Mappage utilisateur</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Transférer un fichier</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Gain de fusion</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Biais de fusion</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Envoyer DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Télécharger DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Supprimer DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Ouvrir un fichier DBF (Gain)</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Enregistrer DBF (Gain) sous</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Élévation haute</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Envoyer DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Télécharger DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Supprimer DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Ouvrir un fichier DBF (Bias)</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Enregistrer DBF (Bias) sous</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>Courbe en S</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. couleur</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Puissance lumineuse</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>Fichiers DBF (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>Fichiers DBF Bias (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Écrire le fichier DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Voulez-vous vraiment envoyer le fichier DBF (Gain) au projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Écrire le fichier DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Voulez-vous vraiment envoyer le fichier DBF (Bias) au projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Supprimer le fichier DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Voulez-vous vraiment supprimer le fichier DBF (Gain) du projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Supprimer le fichier DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Voulez-vous vraiment supprimer le fichier DBF (Bias) du projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Enregistrer le fichier DBF</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Enregistrer le fichier DBF (Bias)</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1 : pas de réponse en %2 s</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1 : non connecté</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>« %1 » (commande %2 sur %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1 : la connexion s&apos;est fermée avant la réponse à %2</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1 : pas de réponse à %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Lecture du groupe : %1 non lu</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Ces projecteurs n&apos;ont pas été lus :</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Échec de l&apos;initialisation</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Ventilateur bloqué (erreur de rotation)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Erreur de vitesse du ventilateur (trop élevée ou trop faible)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Échec de communication</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>Échec DAD</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>Échec PMD</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Échec de séquence</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Fin de vie dépassée</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Échec d&apos;allumage</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Tension (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Défaillance du capteur de couleur</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Capteur de couleur non connecté</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Ventilateur système (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Soufflante (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Roue chromatique</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Roue au phosphore</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Erreur de rotation</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Échec de lecture</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Échec du contrôle de l&apos;environnement</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Capteur thermique</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Capteur thermique d&apos;entrée d&apos;air</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>Capteur thermique DMD</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Capteur thermique d&apos;entrée d&apos;air 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Erreur d&apos;initialisation (ou non détecté)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Surchauffe</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Température basse</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Coupure thermique</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>État thermique 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>État thermique 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>État thermique 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>État thermique 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Coupure thermique déclenchée</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>EEPROM système</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Échec de lecture/écriture</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Erreur de somme de contrôle</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>MCU hôte I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>MCU hôte SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Échec port 0</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Échec port 1</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Échec port 2</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Échec port 3</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>Échec du chargement de l&apos;OSD</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Récepteur numérique</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>Décodeur ADC</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>Émetteur TMDS</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>Extension GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Puce de déformation</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Pilote de ventilateur</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Carte moteur</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Vue système</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>Carte RJ45</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Capteur de pression</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>Capteur G</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Banc laser</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Diode laser</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Pompe à eau</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Vitesse trop faible</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Vitesse trop élevée</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (MCU de veille)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>Échec I2C</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Préparer l&apos;exportation</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Étape&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Écrire dans les projecteurs</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Sa déformation active est inconnue : ce n&apos;est pas la déformation libre.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Sa déformation active est %1, pas la déformation libre.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Veuillez configurer une disposition (Disposition -&gt; Modifier)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Cette fonction nécessite une opération via l&apos;OSD.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Enregistrer les modifications dans le projecteur avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Collecte des paramètres d&apos;étalonnage</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Veuillez vérifier et modifier ces paramètres</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Valeur de seuil</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Seuil de rayon</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Marge du cercle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>Contrôle 3 x 3 : %1 : aucune image de la caméra.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>Contrôle 3 x 3 : %1 : %2 points trouvés dans %3 rangées complètes ; 9 points sur 3 rangées attendus.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Contrôle de vérification : %1 : aucune image de la caméra.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Contrôle de vérification : %1 : le jugement 3 x 3 n&apos;a donné aucun paramètre de détection.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Contrôle de vérification : %1 : %2 formes trouvées dans le motif de vérification ; au moins 30 attendues.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Contrôle de vérification : %1 : %2 points trouvés dans le motif de vérification ; au moins 90 attendus.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Contrôle de vérification : %1 : aucun jugement 3 x 3 pour ordonner les points.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Contrôle de vérification : %1 : les %2 points trouvés n&apos;ont pas pu être ordonnés.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Erreur de caméra - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Veuillez modifier la valeur de seuil et les paramètres de la caméra.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Collecte des paramètres</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Contrôle du motif %1 : %2 : aucune image de la caméra.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Contrôle du motif %1 : %2 : aucun jugement 3 x 3 pour y trouver ses points.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Filtrage des points</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Contrôle du motif %1 : %2 : %3 points trouvés ; au moins 90 attendus.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Contrôle du motif %1 : %2 : le point de jugement jaune n&apos;est pas parmi les %3 points trouvés.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Contrôle du motif %1 : %2 : %3 des %4 points trouvés s&apos;ajustent à la grille ; au moins 150 attendus.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Carte TP%2 terminée</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Les motifs de points de %1 ne concordent pas : le motif %2 est à %3 pixels de caméra des autres.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Les motifs de points de %1 ne concordent pas entre eux.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>Rien n&apos;a été envoyé aux projecteurs. Gardez la caméra et l&apos;écran immobiles, vérifiez la valeur de seuil et vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Contrôle de fusion : %1 : les points autour des cellules d&apos;angle de la grille fusionnée manquent.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Erreur de caméra - fusion des points</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Contrôle de fusion : %1 : le motif %2 est à %3 pixels de caméra des autres.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Contrôle de fusion : %1 : les quatre motifs ne concordent pas.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Contrôle de fusion : %1 : les cartes n&apos;ont pas pu être calculées à partir des points trouvés.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Erreur de fusion</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Contrôle de correspondance : %1 : %2 nœuds cibles sur %3 se trouvent sur ses points détectés.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Contrôle de correspondance : %1 : %2 nœuds cibles sur %3 se trouvent sur ses points ; la fusion, %4 pixels, est plus large que le recouvrement le plus étroit, %5 pixels.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Contrôle de correspondance : %1 : sa zone cible n&apos;a pas été mise en correspondance.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Contrôle des tables de déformation : %1 : les tables de déformation n&apos;ont pas pu être calculées à partir de ses nœuds.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Contrôle du fichier de déformation : %1 : son fichier de déformation n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Le fichier de déformation ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Veuillez vérifier les points suivants.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Réglage de la caméra</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projecteurs</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Position de la caméra</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Choix des entrées</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Contrôle des cellules de fusion : %1 ne se trouve dans aucune cellule de la disposition %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Contrôle des cellules de fusion : %1 projecteurs sur %2 se trouvent dans une cellule de la disposition %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Contrôle de juxtaposition : %1 projecteurs sur %2 ont des cartes ; un mur en demande deux.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Contrôle du recouvrement : %1 et %2 ne se recouvrent pas (0 pixel, 0 %) ; une fusion demande un recouvrement d&apos;au moins %3 pixels (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Contrôle du recouvrement : %1 et %2 se recouvrent de %3 pixels (%4 %) ; une fusion demande au moins %5 pixels (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Contrôle d&apos;empilement : %1 projecteurs sur %2 ont des cartes.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Contrôle d&apos;empilement : aucune zone couverte par les %1 projecteurs.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Impossible d&apos;atteindre la position cible</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Impossible d&apos;atteindre la position cible</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 est en partie hors de l&apos;image de la caméra : son image dépasse le bord gauche d&apos;environ %2 pixels caméra (%3 % n&apos;en est pas vu).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 est en partie hors de l&apos;image de la caméra : son image dépasse le bord supérieur d&apos;environ %2 pixels caméra (%3 % n&apos;en est pas vu).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 est en partie hors de l&apos;image de la caméra : son image dépasse le bord droit d&apos;environ %2 pixels caméra (%3 % n&apos;en est pas vu).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 est en partie hors de l&apos;image de la caméra : son image dépasse le bord inférieur d&apos;environ %2 pixels caméra (%3 % n&apos;en est pas vu).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>La partie que la caméra ne voit pas n&apos;est pas mesurée. Tournez la caméra ou déplacez l&apos;objectif jusqu&apos;à ce que la caméra voie toute l&apos;image et vérifiez à nouveau, ou continuez avec Suivant.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Sélection d&apos;entrée</translation>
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
        <translation>Suppression d&apos;image</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Salve V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Salve H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barres de couleur</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Sélection d&apos;entrée</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Infos de mise à jour</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Éditeur de disposition</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Le fichier contient des données illisibles.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>doit être inférieur ou égal à</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Échec de l&apos;enregistrement
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Faites glisser chaque projecteur de la liste dans une cellule de la disposition.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Verrouillage de l&apos;objectif</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Contrôle de l&apos;objectif</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Maintenir = répétition auto</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrer l&apos;objectif</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Décaler l&apos;objectif vers le haut</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Décaler l&apos;objectif vers le bas</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Décaler l&apos;objectif vers la gauche</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Décaler l&apos;objectif vers la droite</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Mise au point plus proche</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Mise au point plus lointaine</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Déplacer finement l&apos;objectif vers le haut</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Déplacer finement l&apos;objectif vers le bas</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Déplacer finement l&apos;objectif vers la gauche</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Déplacer finement l&apos;objectif vers la droite</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Zoom avant fin</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Zoom arrière fin</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Mise au point fine plus proche</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Mise au point fine plus lointaine</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Arrêter l&apos;objectif</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Verrouillage de l&apos;objectif</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Mémoire 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Mémoire 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Mémoire 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Mémoire 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Mémoire 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Mémoire 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Mémoire 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Mémoire 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Mémoire 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Mémoire 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Mémoire d&apos;objectif</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Type d&apos;objectif</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Non-UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Retirez le support avant l&apos;exécution</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrer l&apos;objectif</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Voulez-vous vraiment exécuter «&#xa0;Centrer l&apos;objectif&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 a refusé de charger la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 n&apos;a pas répondu au chargement de la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 a refusé d&apos;enregistrer la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 n&apos;a pas répondu à l&apos;enregistrement de la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 a refusé d&apos;effacer la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Le projecteur %1 n&apos;a pas répondu à l&apos;effacement de la mémoire d&apos;objectif « %2 ».</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Le projecteur %1 a refusé la commande de mémoire d&apos;objectif.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Le projecteur %1 n&apos;a pas répondu à la commande de mémoire d&apos;objectif.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Vérifiez que le projecteur est allumé et joignable, puis réessayez.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Une mémoire qui ne contient aucune position d&apos;objectif ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Amenez l&apos;objectif à sa place et cliquez d&apos;abord sur « Enregistrer », ou choisissez une autre mémoire.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Mémoire %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>pas un bitmap</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>en-tête tronqué</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>en-tête d&apos;informations non pris en charge</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>dimensions incorrectes</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>données de pixels hors du fichier</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>profondeur de %1 bits non prise en charge</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>impossible de lire les données de pixels</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>impossible de lire l&apos;image</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>impossible de décoder l&apos;image</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>le logo converti est trop grand</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>impossible de copier l&apos;image</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>impossible d&apos;écrire le fichier du logo</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>erreur de chargement BMP</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusion des bords</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Harmonisation couleur</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Déformation libre</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Liste proj.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Liste des projecteurs</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interface IP locale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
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
        <translation>Débogage TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Ouvrir l&apos;emplacement de configuration</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Heures source lumineuse 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Heures source lumineuse 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Heures du filtre</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Modifier le masque</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Projet enregistré.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tout vérifier</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>La planification est active.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Voulez-vous vraiment allumer ce projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Voulez-vous vraiment éteindre ce projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Si vous cliquez sur [OK], veuillez attendre la mise à jour de l&apos;état.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Allumage&#xa0;:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Extinction&#xa0;:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Pas de réponse@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Voulez-vous allumer tous les projecteurs de ce groupe&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Voulez-vous éteindre tous les projecteurs de ce groupe&#xa0;?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Allumage du groupe ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Extinction du groupe ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>commandes exécutées&#xa0;!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Infos exportées&#xa0;!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Erreur d&apos;enregistrement du fichier journal&#xa0;!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Fichier non valide pour un projet Beamdesk.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Le projet est enregistré dans le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Actualiser tous les états</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Envoyez-nous vos commentaires, suggestions et avis &lt;br&gt;pour nous aider à améliorer nos produits pour nos clients.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Recherche des cibles       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Recherche annulée. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Cible trouvée&#xa0;: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Actualiser tous les états</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Pas de réponse UDP&#xa0;!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Vérification de l&apos;état ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Le projet n&apos;a pas pu être enregistré dans le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Aucun serveur de mise à jour n&apos;est configuré&#xa0;: Beamdesk ne peut donc pas rechercher de nouvelle version.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Rien n&apos;a été téléchargé ni modifié.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Annuler la mise à jour</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Annuler la dernière mise à jour des fichiers de plug-in</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Planification %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Ouvrir un fichier de projet Beamdesk</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>Lien URL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Annuler la mise à jour des fichiers</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Aucun fichier à restaurer.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Annuler la mise à jour des fichiers</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers mis à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Impossible d&apos;ouvrir le fichier, vérifiez les droits d&apos;accès</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Mettre à jour les fichiers</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Toutes les mises à jour sont terminées. Vous devez redémarrer l&apos;application.
Voulez-vous redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk n&apos;a pas pu être redémarré. Veuillez le lancer vous-même.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Veuillez quitter Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Enregistrer les modifications dans le projecteur avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 n&apos;a pas été enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Erreur d&apos;analyse du fichier JSON.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Rechercher des mises à jour de fichiers</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Aucun fichier à mettre à jour</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Des fichiers peuvent être mis à jour. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>Impossible d&apos;enregistrer %1, vérifiez les droits d&apos;accès</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Erreur de recherche de mises à jour</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Erreurs SSL</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Une ou plusieurs erreurs SSL se sont produites&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Impossible de charger l&apos;étalonnage : %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>L&apos;aide ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Ces projecteurs n&apos;ont pas répondu lorsque leur état a été demandé avant la commande :</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>La commande leur a tout de même été envoyée ; vérifiez qu&apos;ils sont connectés et alimentés.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Ces projecteurs signalent une erreur et n&apos;ont pas été commutés :</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Le projet %1 ne peut pas être enregistré : %2. Vos modifications sont conservées jusqu&apos;à ce que vous enregistriez le projet sous un autre nom (Enregistrer sous).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Projet en lecture seule</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Le fichier de projet
%1
ne peut pas être écrit : %2.

Les modifications n&apos;y seraient pas enregistrées. Enregistrez le projet sous un autre nom pour les conserver, ou continuez avec le projet en lecture seule.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Continuer en lecture seule</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Les modifications du projet %1 n&apos;ont pas pu être enregistrées dans son fichier (%2).

Les enregistrer dans un projet d&apos;un autre nom ?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (modifications non enregistrées)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Code d&apos;état</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Ces projecteurs n&apos;ont pas d&apos;entrée « %1 » et n&apos;ont pas été commutés :</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Écrire dans les projecteurs</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Le masque est écrit dans la mémoire %1 du projecteur %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>La mémoire « Arrêt » est choisie pour le projecteur %1 : aucun masque n&apos;est écrit, son masquage est désactivé.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Le projecteur %1 n&apos;a pas pu passer à la mémoire « Arrêt » : %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>La mémoire « Arrêt » est choisie pour %1 : aucun masque n&apos;y est écrit, leur masquage est désactivé.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>le transfert a été interrompu</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Non écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Le masque n&apos;a pas pu être écrit dans la mémoire %1 du projecteur %2 :
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Non lu depuis %1 : %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>La mémoire « Arrêt » est choisie pour le projecteur %1 : elle ne contient aucun masque, rien n&apos;est lu. Choisissez d&apos;abord la mémoire à lire.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>Le masque est lu dans la mémoire %1 du projecteur %2.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Le masque n&apos;a pas pu être lu dans la mémoire %1 du projecteur %2 :
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Écrit dans les projecteurs : %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Lu depuis les projecteurs : %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>La mémoire « Arrêt » est choisie pour %1 : elle ne contient aucun masque, rien n&apos;y est lu.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>la vue de masquage ne l&apos;affiche pas</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vue multiple</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Lire depuis les projecteurs</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Écrire dans les projecteurs</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Rétablir l&apos;action</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifier les points</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Réglage fin des paramètres</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Affiner la sélection</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Couper le bitmap sélectionné</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Copier le bitmap sélectionné</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Changer d&apos;image</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>Mettre en arrière-plan</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Aligner horizontalement</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Aligner horizontalement les points sélectionnés</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Aligner verticalement</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Aligner verticalement les points sélectionnés</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Copier la vue</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Coller la vue</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Faire pivoter la vue de 90 degrés à droite</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Faire pivoter la vue de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Retournement horizontal</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Coller la vue (miroir horizontal)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Coller la vue (miroir vertical)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Faire pivoter la vue</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importer un fichier bitmap</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Fichiers bitmap (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Modifier le masque</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Ce projet de masquage a été créé pour une autre taille de dalle ; la dalle du projecteur fait %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>Le projet de masquage indique une couleur de bord qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Un bord du projet de masquage a plus de %1 points de contrôle.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Une image bitmap du projet de masquage est plus grande que la dalle du projecteur.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Fichier non valide pour un projet de masquage.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier de projet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Impossible d&apos;exporter l&apos;image masquée vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>les fichiers du masque n&apos;ont pas pu être créés</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>le fichier du projecteur n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>le projecteur a refusé « %1 » (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>le projet ne contient aucun masque pour cette mémoire</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Modifier les points</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Réglage fin des paramètres</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Affiner la sélection</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Copier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Changer d&apos;image</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Aligner horizontalement</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Aligner horizontalement les points sélectionnés</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Aligner verticalement</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Aligner verticalement les points sélectionnés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Rétablir l&apos;action</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Erreur d&apos;IP de service</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Délai de l&apos;opération dépassé</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Impossible de lier le socket</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Il est peut-être déjà lié ou vous avez besoin des droits root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abandon par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Erreur de commande</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vide</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Délai de commande dépassé</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Masque linéaire</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Masque bitmap</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Position centrale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>Adapter à la résolution du projecteur</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Contrôle du masquage</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utilisateur 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utilisateur 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Écrire dans le projecteur</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Supprimer le masque du projecteur</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Afficher le nœud</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Fichier de masquage</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Exporter vers un bitmap externe</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Réinitialiser le masquage</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importer un fichier bitmap</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Fichiers bitmap (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Le fichier n&apos;est pas une image lisible.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Fichiers de projet (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Enregistrer le fichier de projet</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Exporter un fichier bitmap</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>Le fichier BMP doit être monochrome</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Le masque a été dessiné alors que Mémoire est sur « Arrêt » : aucune mémoire ne le conserve.
Le conserver comme masque de « %1 » ? (Non : il est abandonné et « %1 » affiche son propre masque.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Verrouiller le masque en place</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>Échec de l&apos;analyse du fichier JSON.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>La mise à jour proposée ne peut pas être utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Rechercher des mises à jour de fichiers</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Le logiciel peut être mis à jour. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Le fichier %1 téléchargé n&apos;a pas été enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Le paquet d&apos;installation %1 ne peut pas être décompressé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Le programme de mise à jour va fermer l&apos;application pour procéder à l&apos;installation.
Voulez-vous continuer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Mettre à jour les fichiers</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Erreur de recherche de mises à jour</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Une ou plusieurs erreurs SSL se sont produites&#xa0;:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Erreurs SSL</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Taille&#xa0;: %1 Mo</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Taille&#xa0;: %2 / %3 Mo</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Impossible d&apos;obtenir un chemin local pour le téléchargement</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>Impossible d&apos;écrire à l&apos;emplacement local</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Impossible d&apos;exécuter le paquet d&apos;installation</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Le fichier téléchargé a été supprimé.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être supprimé : ne le décompressez pas.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Option d&apos;affichage</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Toujours actif</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Configuration du projecteur</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Mode de projection</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Bureau avant</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Plafond avant</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Bureau arrière</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Plafond arrière</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Source auto</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Extinction auto</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Allumage auto</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Format d&apos;écran</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Capteur de télécommande</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>Option PIP</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>Entrée PIP</translation>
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
        <translation>Composante BNC</translation>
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
        <translation>Nouvel élément</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>Position PIP</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>Format 3D</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Séquentiel trames</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Inversion des yeux</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Temps d&apos;obscurité</translation>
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
        <translation>Délai de synchro</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Référence de synchro</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Conditions de refroidissement</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Inclinaison libre</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Haute altitude</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Entrée d&apos;air</translation>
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
        <translation>Pompe à eau (tr/min)</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Consommation en veille</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Mode réseau</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La modification de la configuration réseau peut interrompre la connexion ; veuillez ensuite rechercher à nouveau le projecteur.&lt;/p&gt;&lt;p&gt;Certains systèmes peuvent nécessiter un redémarrage.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Logo personnalisé</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Logo de démarrage</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Écrire dans le projecteur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Contrôle des commandes du projecteur</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Tous les réglages du projecteur seront ramenés aux valeurs d&apos;usine.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Appliquer le réglage réseau</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse valide&#xa0;: quatre nombres de 0 à 255 séparés par des points sont requis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un masque de sous-réseau valide&#xa0;: ses bits à un ne doivent être suivis que de zéros.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>La configuration réseau a été modifiée.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Appuyez sur [OK] pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Appuyez sur [Annuler] pour annuler les modifications.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transfert en cours...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Veuillez patienter pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Délai de l&apos;opération dépassé</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Impossible de lier le socket
Il est peut-être déjà lié ou vous avez besoin des droits root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Abandon par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Erreur de commande</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Démarrer la programmation</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Programmation terminée.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Le projecteur n&apos;a donné aucune adresse valide pour l&apos;envoi du logo (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Le projecteur a refusé le mode d&apos;envoi du logo.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Le projecteur a refusé d&apos;écrire le logo.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>Envoi DBF non pris en charge. (Vérifiez le CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Erreur de programmation.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Le projecteur a refusé le mode d&apos;envoi DBF.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Échec. Le projecteur n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>Échec de la connexion USB, vérifiez le câble USB</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>Échec de la communication USB, vérifiez les réglages du projecteur</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Le contrôleur n&apos;est pas entré dans son chargeur d&apos;amorçage.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>L&apos;effacement du secteur %1 a échoué.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Le contrôleur est resté occupé après l&apos;effacement du secteur %1.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Effacement...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Le contrôleur a refusé la plage de programmation.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>La programmation a échoué à l&apos;octet %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Échec de la vérification&#xa0;: la somme de contrôle du contrôleur diffère de celle du logo.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Vérification OK&#xa0;!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Le projecteur sera déconnecté dans 2 minutes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Taille de fichier maximale</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Format de fichier incorrect (fichier BMP requis)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>La taille de l&apos;image doit être de %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Fichiers image (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>erreur de chargement BMP</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Écrire le logo personnalisé</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Voulez-vous vraiment écrire le logo personnalisé dans le projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Désolé, ce modèle n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Le projecteur n&apos;a pas activé son mode USB.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Le fichier du logo est absent ou endommagé. Ouvrez à nouveau le logo.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Effacer le logo personnalisé</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Voulez-vous vraiment effacer le logo personnalisé du projecteur&#xa0;?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Le logo fait %1 x %2 pixels, la résolution native du projecteur est %3 x %4 : le projecteur risque de ne pas l&apos;afficher sur tout l&apos;écran.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Le logo %1 n&apos;a pas pu être préparé pour le projecteur : %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Ouvrez une autre image ou libérez de l&apos;espace dans %1, puis réessayez.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Le fichier logo %1 ne peut plus être lu.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Ouvrez de nouveau le logo, puis écrivez-le dans le projecteur.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Vérifiez que le projecteur est allumé et joignable, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Écrivez de nouveau le logo. S&apos;il échoue encore, éteignez puis rallumez le projecteur et réessayez une dernière fois.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Le projecteur n&apos;a pas répondu à la commande d&apos;effacement.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Vérifiez que le projecteur est allumé et joignable, puis effacez de nouveau le logo.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Le projecteur n&apos;a pas reçu le fichier à temps. Vérifiez la connexion réseau avec le projecteur, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Fermez le programme qui utilise le port de transfert de fichiers, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Le fichier logo n&apos;a pas pu être lu. Ouvrez de nouveau le logo, puis écrivez-le dans le projecteur.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Vérifiez la connexion réseau avec le projecteur, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Le projecteur a refusé le fichier. Ouvrez un logo que le projecteur accepte (une image bitmap à sa résolution native), puis écrivez-le de nouveau.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Écrivez de nouveau le logo ; s&apos;il échoue encore, éteignez puis rallumez le projecteur.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Le fichier de commandes du projecteur ne contient pas la commande « %1 » nécessaire à l&apos;envoi du logo.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Mettez à jour les fichiers de commandes (Config, OTA) ou écrivez le logo avec un outil du fabricant du projecteur.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Le fichier de commandes du projecteur ne contient pas la requête « %1 » : l&apos;adresse d&apos;envoi est donc inconnue.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Mettez à jour les fichiers de commandes (Config, OTA), puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>L&apos;écriture du logo personnalisé dans %1 a échoué.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Le projecteur n&apos;a pas répondu à la commande « %1 ».</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Vérifiez les paramètres réseau du projecteur, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Attendez qu&apos;aucun autre transfert vers le projecteur ne soit en cours et qu&apos;il affiche une image, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Ouvrez un logo que le projecteur accepte (une image bitmap à sa résolution native), puis écrivez-le de nouveau.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Attendez qu&apos;aucun transfert de fichier de fusion vers le projecteur ne soit en cours, puis écrivez de nouveau le logo.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Le logo personnalisé a été écrit dans %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Le projecteur %1 n&apos;a pas quitté son mode USB.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Éteignez puis rallumez le projecteur avant de l&apos;utiliser à nouveau.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Le projecteur a refusé d&apos;activer son mode USB.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Le logo personnalisé a été écrit dans %1 par USB.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Le projecteur %1 a refusé d&apos;effacer son logo personnalisé.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Le logo personnalisé de %1 a été effacé.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Le fichier %1 fait %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>La limite s&apos;applique à l&apos;image convertie pour le projecteur :</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 pixels à 16 bits par pixel font %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Fichiers image (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Lire depuis le projecteur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Mode d&apos;image</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Haute luminosité</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. couleur</translation>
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
        <translation>Natif</translation>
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
        <translation>Courbe en S</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Noir dynamique</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format d&apos;image</translation>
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
        <translation>Source</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Suppression d&apos;image</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Lissage de l&apos;image</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Minuterie d&apos;extinction</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Équilibre d&apos;entrée</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Enregistrer les réglages sous</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Erreur d&apos;enregistrement du fichier de réglages&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Le fichier de projet %1 n&apos;est pas un XML valide (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Le fichier de projet %1 n&apos;est pas un XML valide (ligne %2, colonne %3&#xa0;: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Les données de projet de %1 ne peuvent pas être écrites en XML (%2) ; le fichier est resté inchangé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de projet valide.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Aucun dossier de projet n&apos;est défini.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Impossible de copier la liste des projecteurs vers %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Aucun fichier de projet n&apos;est défini.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Impossible de supprimer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Impossible de supprimer le fichier %1.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Un réglage de la catégorie «&#xa0;%1&#xa0;» n&apos;a pas de nom et ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>son dossier %1 n&apos;accepte pas de nouveaux fichiers (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Créer dans</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Le projet existe déjà.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Le nom du groupe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Les noms ne doivent contenir ni virgule ni saut de ligne.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>«&#xa0;Found&#xa0;» est réservé aux projecteurs détectés.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Adresse IP non valide.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>L&apos;IP existe déjà.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Les noms ne doivent pas contenir de caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Modifier la disposition</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Supprimer le projecteur</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Ajouter un projecteur</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Modifier le projecteur</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Lire les réglages du projecteur</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Lire les réglages du groupe</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Écrire les réglages du projecteur</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Écrire les réglages du groupe</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Le fichier n&apos;a pas pu être lu à son ouverture ; il reste donc inchangé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Échec de l&apos;enregistrement
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>Ne sera PAS enregistré dans ce groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Le groupe existe déjà.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Au moins un groupe est nécessaire.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Voulez-vous vraiment supprimer le groupe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Voulez-vous vraiment supprimer le projecteur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>L&apos;opération a été ignorée car tous les projecteurs sont hors ligne ou en veille</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Le projecteur est hors ligne ou en veille.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Écrire les réglages dans le projecteur</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Étape suivante : cliquez sur un projecteur d&apos;un groupe pour le régler dans la page « Ajuster ».</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Étape suivante : faites glisser les projecteurs de « Found » vers un groupe. Pour créer un groupe, cliquez avec le bouton droit sur « Found » et choisissez « Ajouter un groupe ».</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Aucun projecteur trouvé pour l&apos;instant : vérifiez la carte réseau dans le coin du ruban (« Interface IP locale ») ; Beamdesk relance la recherche dès qu&apos;elle change.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Liste des projecteurs</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Les groupes et les projecteurs s&apos;ajoutent, se modifient et se suppriment sur la page « Gestion ».</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Afficher la déformation</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Aligner la déformation</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Vous n&apos;avez fait aucun étalonnage auparavant</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Erreurs de connexion réseau</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Veuillez vérifier l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Connexion au projecteur.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Connexion réseau</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>La disposition d&apos;affichage enregistrée n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Erreurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Aucun fichier de déformation ne peut être envoyé</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Les fichiers de résultat de %1 n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Le projet n&apos;a pas accepté le résultat de %1</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Le résultat de fusion de %1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Erreurs des projecteurs</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>L&apos;état du projecteur est éteint.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Vous n&apos;avez fait aucun étalonnage auparavant.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Cliquer pour activer/désactiver</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Tâche planifiée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Fréq. / Tous les</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Modif. / Suppr.</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Supprimer la tâche planifiée</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Voulez-vous vraiment supprimer cette tâche planifiée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Opération terminée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Aucun programme de cet ordinateur ne peut afficher %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Le document %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 est déjà en cours d&apos;exécution !</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>le projecteur n&apos;a pas pris le masque</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>masque en mémoire %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>le warp que contient le projet ne convient pas au panneau de ce projecteur</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>les commandes du projecteur n&apos;ont pas d&apos;adresse de service réseau</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>le projecteur a refusé &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>le projecteur n&apos;a donné aucune adresse pour son service de fichiers (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>pas de réponse à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>le projecteur n&apos;a pas pris le fichier de warp</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>warp personnalisé en mémoire %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Imagerie</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Infos de mise à jour</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Salve V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Salve H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barres de couleur</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1 commandes sur %2 sans réponse</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Échec&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>une entrée n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>l&apos;entrée «&#xa0;%1&#xa0;» a un chemin absolu</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>l&apos;entrée «&#xa0;%1&#xa0;» sort de son dossier</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>l&apos;entrée «&#xa0;%1&#xa0;» est un lien</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>ce n&apos;est pas une archive ZIP lisible</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>l&apos;archive est vide</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>il se décompresse en %1 octets, plus que l&apos;espace libre dans %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>il n&apos;a pas pu être décompressé dans %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>«&#xa0;%1&#xa0;» s&apos;est retrouvé hors de %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>le serveur a répondu %1 %2 pour %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>sans état</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 n&apos;est pas une adresse https</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>sa taille listée n&apos;est pas un nombre d&apos;octets</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>son SHA-256 listé ne comporte pas 64 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>le téléchargement a été interrompu (%1 sur %2 octets)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>sa taille est de %1 octets, la liste indique %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>son SHA-256 diffère de la liste</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>le serveur n&apos;a donné aucune longueur pour la vérification</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse https</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Afficher la déformation</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Aligner la déformation</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1&#xa0;: aucune mémoire de déformation libre n&apos;est enregistrée pour lui dans le projet, rien n&apos;a été lu.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1&#xa0;: aucune mémoire de déformation libre n&apos;est enregistrée pour lui dans le projet, rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1&#xa0;: le projecteur n&apos;utilise pas de mémoire de déformation libre, rien n&apos;a été lu.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1&#xa0;: la déformation libre n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1&#xa0;: la déformation libre n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Arrêté&#xa0;: la déformation libre d&apos;un projecteur n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Arrêté&#xa0;: la déformation libre d&apos;un projecteur n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Arrêté&#xa0;: la déformation libre de %1 projecteurs n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Arrêté&#xa0;: la déformation libre de %1 projecteurs n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1&#xa0;: le projecteur n&apos;a pas de mémoire de déformation libre, rien n&apos;a été lu.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1&#xa0;: le projecteur n&apos;a pas de mémoire de déformation libre, rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Le projecteur n&apos;a pas d&apos;adresse.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Le fichier de commandes du projecteur n&apos;a pas de commande « %1 ».</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Le projecteur ne connaît pas la commande « %1 ».</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Le projecteur a refusé la commande « %1 ».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Attendez que le projecteur affiche une image et qu&apos;aucun autre transfert ne soit en cours vers lui, puis réessayez.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Le projecteur n&apos;a pas répondu à la commande « %1 ».</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Son éditeur a été fermé entre-temps.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Vérifiez que le projecteur est allumé et joignable, puis réessayez.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Le projecteur n&apos;a donné aucune adresse valide pour le transfert (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Vérifiez les réglages réseau du projecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>Aucune mémoire de déformation libre n&apos;est choisie pour lui dans le projet.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Le projecteur n&apos;utilise aucune mémoire de déformation libre.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Aucune mémoire de déformation libre n&apos;est choisie pour lui.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Le projecteur n&apos;a pas terminé le transfert à temps.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Le projecteur n&apos;a pas répondu à temps à la commande « %1 ».</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Le projecteur n&apos;a pas de mémoire de déformation libre.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Son mode réseau n&apos;a pas pu être rétabli, il est peut-être encore en mode service : %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>La vue ne l&apos;affiche pas, sa déformation n&apos;a donc pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Fichier non valide pour une déformation libre.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Raccourcis clavier de la déformation libre&#xa0;:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Déplacer le nœud ou la ligne de %1 pixel.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Déplacer le nœud ou la ligne de %2 pixels.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Déplacer le nœud ou la ligne de %3 pixel.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Sélectionner un nœud ou une ligne.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Sélectionner un projecteur.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Sélectionner tous les nœuds.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Veuillez sélectionner la région d&apos;intérêt par un clic de souris&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Adresse IP mobile  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>Adresse IP du PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>Nom IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Calcul rapide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Ajouter un projecteur</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Adresse IP non valide.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages caméra</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Voulez-vous configurer la mosaïque
automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
