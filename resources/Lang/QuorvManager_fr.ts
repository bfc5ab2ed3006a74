<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>aucune copie du fichier n&apos;a pu être écrite dans %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>App Name</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 14/12/2026 : première version pour Debian : enregistreurs q7Lcd détectés comme clés USB, lus, configurés et vérifiés + rapport PDF propre à l&apos;enregistreur + Préférences avec thèmes de graphique, options d&apos;enregistrement automatique et profils de configuration + Charger un modèle + administration des utilisateurs avec piste d&apos;audit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Développé par l&apos;équipe logicielle Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Erreur enregistreur (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Erreur enregistreur (%%H.R.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Erreur de tendance (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Erreur de tendance (%%H.R.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Erreur après ajustage (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Erreur après ajustage (%%H.R.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendance après ajustage (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendance après ajustage (%%H.R.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humidité (%%H.R.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Erreur (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Erreur (%%H.R.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Impossible d&apos;ouvrir le fichier de référence : </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Aucune mesure de référence dans : </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 lignes endommagées ignorées dans : </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Heure</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>L&apos;image est absente ou n&apos;est pas une image JPEG : %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Ligne du modèle de certificat avec une taille de police hors de 1 à 300 points : %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Le modèle de certificat ne fixe aucune taille de police valide pour les titres du tableau.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>Le dossier des certificats n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>L&apos;enregistreur n&apos;a pas de numéro de série pour nommer son certificat.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Aucun modèle de certificat : %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Avant ajustage</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Après ajustage</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Indication T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Référence T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Indication T.amb.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Indication HR</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Référence HR</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>La bibliothèque PDF a refusé le certificat (erreur 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Le certificat n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Le certificat n&apos;a pas été écrit : %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Critères d&apos;acceptation</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Rapport d&apos;étalonnage auto : arrêté !</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Initialisation du processus auto de certificat d&apos;étalonnage...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Aucun enregistreur n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Sélection enregistreur :%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Des enregistreurs ont été fermés pendant l&apos;exécution.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Régler avant ajustage :%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>L&apos;étalonnage de %1 n&apos;a pas pu être récupéré sur le serveur.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Aucune réponse d&apos;étalonnage du serveur pour %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Régler après ajustage :%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Régler l&apos;ajustage :%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Vérification des résultats :%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Un palier de %1 est hors de sa limite ou n&apos;a pas été ajusté.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Création du certificat d&apos;étalonnage :%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Rapport d&apos;étalonnage auto : ERREUR...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Rapport d&apos;étalonnage auto : terminé...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>L&apos;enregistrement de l&apos;enregistreur ne recouvre pas celui de la référence.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Un ajustement demande au moins trois paliers sélectionnés sur lesquels l&apos;enregistreur était stable.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Le numéro de série n&apos;est pas un nom de fichier valable : </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Impossible d&apos;écrire le fichier de résultats : </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Le serveur a envoyé la requête vers une adresse non protégée.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Le serveur est injoignable : </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Le serveur a répondu par une erreur : %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>La réponse du serveur est d&apos;un type inattendu : </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Ce nom de fichier n&apos;est pas accepté : </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Le téléchargement ne peut pas être enregistré : </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Aucune adresse protégée du serveur du fabricant n&apos;est définie.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>le stockage des paramètres n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type d&apos;enregistreur :</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Version actuelle du firmware :</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nouveau fichier firmware :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nouvelle version du firmware :</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Mise à jour du firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Récupération du firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Préparer la mise à jour du firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>L&apos;enregistreur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Débranchez d&apos;abord les autres enregistreurs de ce type.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Les données de l&apos;enregistreur n&apos;ont pas pu être sauvegardées : </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transférer le firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Redémarrer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>La demande de mise à jour n&apos;a pas pu être écrite dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfert du firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>La commande d&apos;horloge n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfiguration de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>La sauvegarde n&apos;a pas pu être lue : </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>L&apos;enregistreur n&apos;a pas pu être reconfiguré ; sa sauvegarde est </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Aucun fichier temporaire ne peut être créé pour le PDF de l&apos;enregistreur ; sa sauvegarde est </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Un envoi est déjà en cours.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>L&apos;adresse du serveur de certificats n&apos;est pas valide : </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>Le dossier du serveur de certificats n&apos;est pas valide : </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Il n&apos;y a rien à envoyer.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Ce nom de fichier ne peut pas être envoyé au serveur : </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Ce fichier ne peut pas être lu : </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>L&apos;envoi ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>L&apos;envoi de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>L&apos;envoi ne peut pas démarrer : %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Cette page affiche le site web du fabricant : actualités, mises à jour du logiciel et aide pour vos enregistreurs.

Aucune adresse n&apos;est définie pour cette installation. Définissez &quot;makerServerAddress&quot; (une adresse https) dans Quorv/QuorvManagerInstall.conf, dans le dossier de configuration du système (/etc/xdg), ou écrivez une adresse https dans le fichier &quot;url.txt&quot; à côté du programme.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>La page d&apos;accueil ne peut pas être affichée : sa vue web n&apos;a pas pu être chargée.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Veillez à choisir le bon fuseau horaire local.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Pour changer le fuseau horaire, allez dans les &quot;Préférences&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Mesures</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Marche / Arrêt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Options LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Afficher Temp./30s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterner Temp./Hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grand / Temp. petit</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Plages PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Régler Max / Min</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Recharger l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Fichiers enregistrés sous le numéro de série de l&apos;enregistreur, la description d&apos;un autre enregistreur désigne les mêmes fichiers :</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Les fichiers ont été enregistrés avec succès :</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>son nom sort du dossier de base</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Ces fichiers de l&apos;enregistrement automatique n&apos;ont pas été écrits :</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Les dates d&apos;étalonnage ne peuvent pas être demandées pour ce numéro de série : </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Dates d&apos;étalonnage non reçues : </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Les dates d&apos;étalonnage ne peuvent pas être envoyées pour ce numéro de série : </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Les dates d&apos;étalonnage n&apos;ont pas été mises à jour : </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Cette description ne peut pas être envoyée au serveur : </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>La description du certificat n&apos;a pas été mise à jour : </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Description du certificat d&apos;étalonnage mise à jour :</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Dates du certificat d&apos;étalonnage mises à jour :</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Le fichier d&apos;étalonnage ne peut pas être demandé pour ce numéro de série : </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Récupérer le fichier d&apos;étalonnage du serveur : </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Fichier d&apos;étalonnage non reçu : </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Le fichier d&apos;étalonnage du serveur n&apos;est pas celui de cet enregistreur : </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Le fichier d&apos;étalonnage est arrivé pour un enregistreur qui n&apos;est plus sélectionné : </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Fichier d&apos;étalonnage introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Aucun serveur du fabricant n&apos;est défini pour cette installation.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informations de mise à jour introuvables sur le serveur :</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Cette application est à jour : </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Cette nouvelle version est disponible : </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Voulez-vous cette mise à jour ?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Le programme de mise à jour a été enregistré ; installez-le depuis : </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>La mise à jour a échoué : </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Liste des firmwares non reçue : </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware non reçu : </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Ce nom de fichier ne peut pas être envoyé au serveur : </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Cet enregistrement n&apos;a pas de fichier de données à enregistrer.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Aucun service de secrets ne répond : le mot de passe du serveur de certificats n&apos;est conservé que pour cette session.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>L&apos;enregistreur sur %1 n&apos;est pas lu : %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Aucune clé du fabricant n&apos;est installée : le programme de mise à jour ne peut pas être vérifié.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Le programme de mise à jour n&apos;est pas celui que le fabricant a signé.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Impossible de lire le fichier de la série de température : </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Impossible de lire le fichier de la série d&apos;humidité : </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Le fichier de la série de température est plus court que son en-tête : </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Le fichier de la série de température a l&apos;ancien format, qui ne peut pas être fusionné : </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Le fichier de la série de température n&apos;enregistre pas d&apos;humidité : </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>Le dossier de destination n&apos;existe pas : </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Impossible d&apos;écrire le fichier fusionné : </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Impossible de lire les fichiers texte à fusionner : </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>L&apos;enregistreur %1 a été fermé avant son enregistrement automatique : rien de son enregistrement n&apos;a été sauvegardé.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Le registre de qui a écrit chaque fichier, %1, ne peut être ni lu ni écrit. Tant qu&apos;il ne peut pas l&apos;être, un fichier n&apos;appartient à un enregistrement que si cette session l&apos;a écrit pour cet enregistrement ou si le fichier lui-même le montre ; tout autre fichier est conservé, et les fichiers de l&apos;enregistrement prennent à côté un nom numéroté.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Rien de l&apos;enregistreur %1 n&apos;a été sauvegardé : ce dossier de base n&apos;existe pas : %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Saisir à nouveau le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longueur maximale du mot de passe : 16 caractères</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Cet enregistreur / fichier est protégé par mot de passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>TH</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Heure/Date (jj/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Mesures</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécification &amp; Configuration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / en dessous des alarmes)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Résumé / Statistiques          Fichier créé le :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Usage unique Temp.int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de voyage :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Voyages restants :</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durée voyage conf. :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total des mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle de mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configuré par :</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configuré le :</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>TH :</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>TB :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Hors spéc.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du voyage :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps dans la spéc. :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moyenne :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Étalonnage prévu le :</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Lcd d&apos;une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ce q7Lcd d&apos;une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F) a été étalonné dans la chambre d&apos;étalonnage de Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Déclaration de exactitude : </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology. Appareil :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série capteur :</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité maximale :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité minimale :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moyenne :</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidité %H.R.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multi-usage Temp/Hum</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multi-usage Temp.ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multi-usage Temp.int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ce q7Lcd a une exactitude de ±2.0%RH de 0%RH à 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ce q7Lcd d&apos;une exactitude de +/-0.2°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F) a été étalonné dans la chambre d&apos;étalonnage de Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Lcd a une exactitude de ±0.2°C de -40°C à +80°C et une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ce q7Lcd a une exactitude de ±0.3°C de -40°C à +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ce q7Lcd a une exactitude de ±0.3°C de -40°C à +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multi-usage haute temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multi-usage Temp.int/Hum</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ce q7Mu d&apos;une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F) a été étalonné dans la chambre d&apos;étalonnage de Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7HT d&apos;une exactitude de +/-0.2°C de -40°C à +125°C (-40°F à +257°F) et d&apos;une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce q7MuH d&apos;une exactitude typ. d&apos;humidité relative de 1.8 %RH de 0 à 100%RH, temps de réponse (T63%) 4s et d&apos;une résolution de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Mu d&apos;une exactitude typ. de température de +/-0.2°C de -40°C à +80°C (-40°F à +176°F), temps de réponse (T63%) 2s et d&apos;une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Mu d&apos;une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>État des alarmes/Statistiques</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Enregistreur intelligent multi-usage</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Ce uDek d&apos;une exactitude de +/-0.5°C de -40°C à -10°C, +/-0.3°C de -10°C à 80°C (+/-0.9°F de -40°F à 14°F, +/-0.6°F de 14°F à 176°F) et d&apos;une résolution de 0.01°C (°F) a été étalonné en température dans la chambre d&apos;étalonnage de Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Ce q7Lcd d&apos;une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F) a été testé dans la chambre climatique de Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocole Quorv de traitement thermique viral    Fichier créé :</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapport qualité               Fichier créé le :</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Lcd a une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fichier créé par :</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q7Mu a une exactitude de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce q7Lcd d&apos;une exactitude typ. d&apos;humidité relative de 1.8 %RH de 0 à 100%RH, temps de réponse (T63%) 4s et d&apos;une résolution de 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Début du cycle :</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin du cycle :</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durée du cycle :</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Enregistreurs :</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Plus haut :</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Plus bas :</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Points hauts &amp; bas</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Points chauds &amp; froids</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Ce rapport a été généré à partir des données brutes suivantes :</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En délai de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Minuterie de démarrage</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Minuterie d&apos;arrêt</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1j %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interne :</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externe :</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aoû</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>L&apos;enregistrement de %1 est endommagé : %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Certaines valeurs de %1 manquent.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Voir les notes à la page %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>AUCUNE VALEUR</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Heure</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Lumière interne (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Température externe (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidité (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Température ambiante (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Moy. :</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>ERREUR : Accès refusé : Production</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attente du n° de série code-barres</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Journal : ERREUR</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>le PDF de l&apos;enregistreur ne peut pas être lu</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>le graphique ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Lire le capteur</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Cet enregistreur n&apos;est pas configuré !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERREUR de température = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERREUR d&apos;humidité = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Date et heure de l&apos;enregistreur=%1
est erronée : %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Vérifier la version : ERREUR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erreur de type d&apos;enregistreur. Modèle=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Charger le modèle : </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Récupérer les réglages d&apos;ajustage d&apos;étalonnage du serveur</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERREUR : fichier d&apos;étalonnage introuvable...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupérer les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Double vérification...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Réglages par défaut</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Dossier de base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Créer un sous-dossier par :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Date (aaaammjj)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nom de fichier après le séparateur &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - la plupart des lieux&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Heure actuelle au lieu indiqué :</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Séparateur CSV Excel :</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Décimale Excel :</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Énergie d&apos;activation MKT (kJ/mol) :</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Délai du bouton Start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Désactiver la mise à jour auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>À la détection d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Choisir l&apos;onglet</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Ajouter la date et l&apos;heure au nom de fichier.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Enregistrer QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip bouton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Couleur / Épaisseur / Thèmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Courbe #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme très haute</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme très basse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numéro de série (multi-liaison)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Style lignes</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Style rempli</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Options des données :</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Ajouter les spécifications</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Ajouter les alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Ajouter les statistiques</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Ajouter les données</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sans couleurs</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texte coloré</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fond coloré</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchro multi-liaison sur date et heure</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchro multi-liaison depuis la première mesure</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Couleur / Épaisseur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Plages X &amp;&amp; Y du PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Plage manuelle</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Reprendre la plage du graphique</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X début</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fin</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y Max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y Min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%H.R.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%H.R.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Options PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Ajouter les données dans le PDF généré par cette application</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Ajouter la MKT au rapport multi-sélection</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Ouvrir le PDF une fois créé</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Mode données brutes</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustée / T. ext.=brute</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forcer le LCD allumé</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Étalonnage avant ajustage (fichier d&apos;étalonnage dans le chemin xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Chemin des réglages Utilisateur / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Machine locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse du serveur CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nom d&apos;utilisateur FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mot de passe FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifier les profils</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Fichier modèle :</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Heure actuelle au lieu indiqué : </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Chemin d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Chemin Utilisateur / Admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier de base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>L&apos;énergie d&apos;activation doit être un nombre positif (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>le fichier modèle est absent ou n&apos;est pas un fichier de données d&apos;enregistreur</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Enregistrer les profils</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Ouvrir les profils</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Les profils n&apos;ont pas pu être enregistrés : %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Le fichier de profils n&apos;a pas pu être ouvert : %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Ce fichier ne contient aucun profil : %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Certains profils importés ne peuvent pas être utilisés tels quels :</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Les importer quand même ?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>l&apos;identifiant dépasse %1 octets et est coupé en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>T. interne</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. externe</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>H.R. interne %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interne</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> T. ext.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> T. amb.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T. ambiante</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> T. int.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Très haute, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Très haute, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Très haute, hors spécification :</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme haute :</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Haute, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Haute, délai total avant alarme :</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Haute, hors spécification :</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme basse :</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Basse, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Basse, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Basse, hors spécification :</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Très basse, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Très basse, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Très basse, hors spécification :</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / en dessous des alarmes)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de voyage :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Voyages restants :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total des mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle de mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durée d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Étalonnage prévu le :</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Étalonnage ajusté :</translation>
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
        <source>%R.H.</source>
        <translation>%H.R.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unité hum. :</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unité lux :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Plage lumière :</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécification &amp; Configuration</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Minuterie de démarrage</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Minuterie d&apos;arrêt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En délai de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du voyage :</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Temps dans les spécifications :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Téléchargé le :</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0 :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / Statistiques</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>Max.T.%1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>Min.T.%1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>Moy.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Max.H.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.H.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Moy.H.%1</translation>
    </message>
    <message>
        <source>MKT%1</source>
        <translation>MKT%1</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modèle n°%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Aucune donnée...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>Un mot de passe comporte au moins 8 caractères, dont un chiffre et une majuscule. Il doit être différent du nom d&apos;utilisateur ainsi que du mot de passe actuel et du précédent.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Administration : nouveau mot de passe.
Saisissez l&apos;ancien mot de passe et deux fois le nouveau.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Administration : nouveau mot de passe.
Choisissez le mot de passe de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Saisissez deux fois le même nouveau mot de passe.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>L&apos;ancien mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Connexion administration des utilisateurs</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Nouveau fichier oRik...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>le fichier de commande %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>le lecteur de l&apos;enregistreur n&apos;a pas de dossier %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de exactitude</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun voyage disponible.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun voyage disponible.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenu de l&apos;enregistreur pour la température :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;humidité :</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de exactitude</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1 : son enregistrement commencerait après l&apos;année 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>son enregistrement commencerait après l&apos;année 2099</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun voyage disponible.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de exactitude</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenu de l&apos;enregistreur pour la température :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;ambiante :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;humidité :</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(max. %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>Aucune clé du fabricant pour le micrologiciel n&apos;est installée : les images du serveur sont refusées.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>La signature du manifeste du micrologiciel n&apos;est pas celle du fabricant.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Aucun serveur du fabricant n&apos;est configuré.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>La liste des micrologiciels n&apos;a pas pu être récupérée.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Le serveur n&apos;a indiqué aucune image de micrologiciel pour cet enregistreur : </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Le manifeste du micrologiciel n&apos;a pas pu être récupéré.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>La signature du manifeste du micrologiciel n&apos;a pas pu être récupérée.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>L&apos;image du micrologiciel n&apos;a pas pu être récupérée : </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>L&apos;image du micrologiciel n&apos;est pas celle signée par le fabricant : </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Aucun dossier pour le micrologiciel téléchargé.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>L&apos;image du micrologiciel n&apos;a pas pu être enregistrée : </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Enregistrement HEX mal formé ou tronqué : </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Erreur de somme de contrôle d&apos;un enregistrement HEX : </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Le fichier HEX n&apos;a pas d&apos;enregistrement de fin.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>L&apos;image compte %1 octets ; une image %2 en compte %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>La somme de contrôle de l&apos;image est incorrecte.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>L&apos;image n&apos;est pas destinée à cette famille d&apos;enregistreurs (code %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Le micrologiciel %1 ne fonctionne pas sur cette génération d&apos;enregistreurs.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Impossible de lire le fichier du micrologiciel : </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Le fichier est trop volumineux pour une image de micrologiciel.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>La commande n&apos;a pas pu être écrite : </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Le micrologiciel n&apos;a pas pu être écrit : </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Le fichier de données de l&apos;enregistreur n&apos;est pas un fichier &quot;.QRV&quot; : </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Ce n&apos;est pas un fichier &quot;.hex&quot; : </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>L&apos;image n&apos;a pas pu être écrite : </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Un fichier HEX doit être converti avant le téléversement.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Le fichier d&apos;installation %1 est présent, mais ce compte ne peut pas le lire en entier : %2.

Le programme ne démarre pas sans lui. La personne qui a installé le programme peut réparer le fichier ou ses droits.</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Lum. int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. ext.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuration / Alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>avec délai</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Réarmement manuel des alarmes</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bouton Stop actif</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Heure de démarrage auto</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Heure d&apos;arrêt auto</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Démarrage manuel avec délai</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Démarrage auto sur temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED à la demande</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD toujours allumé</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Redémarrage manuel actif</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de exactitude</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT actif</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Étalonnage prévu le :</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Décalage hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Voyage actuel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Voyages max. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Décalage temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Mettre à jour les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Réinit.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Ajouter / modifier un texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Enregistrer et mettre à jour les données</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Enregistreurs / Fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Mode récupération</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Réévaluer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>Créer un nouveau fichier q7Lcd</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Enregistrer le fichier Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>uDek</source>
        <translation>uDek</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fermer ce fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupérer les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>q7LcdMu</source>
        <translation>q7LcdMu</translation>
    </message>
    <message>
        <source>q7Mu</source>
        <translation>q7Mu</translation>
    </message>
    <message>
        <source>q7LcdMuH</source>
        <translation>q7LcdMuH</translation>
    </message>
    <message>
        <source>q7MuH</source>
        <translation>q7MuH</translation>
    </message>
    <message>
        <source>q7</source>
        <translation>q7</translation>
    </message>
    <message>
        <source>Create new q7 file</source>
        <translation>Créer un nouveau fichier q7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Régler tous les ajustages d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Réinitialiser tous les ajustages d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Régler tous les premiers étalonnages</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Réinitialiser tous les premiers étalonnages</translation>
    </message>
    <message>
        <source>q7LcdMuE</source>
        <translation>q7LcdMuE</translation>
    </message>
    <message>
        <source>q7LcdMuEL</source>
        <translation>q7LcdMuEL</translation>
    </message>
    <message>
        <source>PeloraSu</source>
        <translation>PeloraSu</translation>
    </message>
    <message>
        <source>PeloraMu</source>
        <translation>PeloraMu</translation>
    </message>
    <message>
        <source>uDek11</source>
        <translation>uDek11</translation>
    </message>
    <message>
        <source>uDek36</source>
        <translation>uDek36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Récupérer l&apos;étalonnage depuis le cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Ouvrir un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Onglet Production</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Export par lot Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Export par lot texte</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Export par lot PDF</translation>
    </message>
    <message>
        <source>PeloraMuTH</source>
        <translation>PeloraMuTH</translation>
    </message>
    <message>
        <source>PeloraR</source>
        <translation>PeloraR</translation>
    </message>
    <message>
        <source>PeloraRTH</source>
        <translation>PeloraRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Sauvegarde Utilisateur / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauration Utilisateur / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Tout régler avant ajustage</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Tout réinitialiser avant ajustage</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Tout régler après ajustage</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Tout réinitialiser après ajustage</translation>
    </message>
    <message>
        <source>PeloraRE</source>
        <translation>PeloraRE</translation>
    </message>
    <message>
        <source>q7MuV5</source>
        <translation>q7MuV5</translation>
    </message>
    <message>
        <source>q7MuHV5</source>
        <translation>q7MuHV5</translation>
    </message>
    <message>
        <source>q7LcdMuC RTD</source>
        <translation>q7LcdMuC RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Vérification de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;heure de démarrage auto est passée.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;heure d&apos;arrêt auto est passée.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Seul un enregistreur connecté peut être configuré : </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configuration de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Échec de la configuration, enregistreur : </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Échec de la vérification, enregistreur : </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Prêt, veuillez déconnecter l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attention : vous avez choisi des options de démarrage qui peuvent survenir après l&apos;heure d&apos;arrêt auto, laquelle met fin à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ce dossier de base n&apos;existe pas : </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Le modèle choisi ne correspond pas à l&apos;appareil actuel : </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Aucun serveur de documents n&apos;est défini pour cette installation.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>La piste d&apos;audit ne peut pas être écrite, donc ceci n&apos;a pas été fait : </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Accès refusé : </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajust. actif</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Points d&apos;étalonnage (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lire, régler &amp; configurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Points :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Table de correspondance de la chambre</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col. :</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv. :</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Position de référence</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Reconnectez l&apos;enregistreur pour actualiser les données.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Mettre l&apos;enregistreur en mode Admin.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Mettre l&apos;enregistreur en mode Utilisateur.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Chemin hum. :</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Chemin temp. :</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Chemin final :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Ouvrir des fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Ce fichier d&apos;étalonnage ne peut pas être lu ou est endommagé : </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Écrire l&apos;étalonnage dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Effacer l&apos;étalonnage de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Les nouveaux coefficients d&apos;étalonnage seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>Le dossier des fichiers d&apos;étalonnage n&apos;existe pas : </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Cet ID ne peut pas nommer un fichier : </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être écrit : </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de voyage :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Voyages restants :</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sans invite</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit avoir au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID employé :(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Le compte expire :</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d&apos;accès :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actif ?</translation>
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
        <source>Pass. expires (days):</source>
        <translation>Expiration mot de passe (jours) :</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Après expiration du mot de passe, le compte peut être débloqué par :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Ajouter un message dans la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Délai avant déconnexion (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Piste d&apos;audit</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Production par lot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Chemin de production</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lecteur de code-barres actif</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêter l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Enregistrer QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Vérifier la version firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Nb enr. min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Vérifier # réinit.</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Lire le capteur (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Vérifier date et heure &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Effacer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Récupérer l&apos;étalonnage du serveur</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Position étal.</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Démarrer le processus d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchroniser les courbes réf. et enregistreur</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Premier étalonnage</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Avant ajustage</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Après ajustage</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Chemin xRV :</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fich. réf. T :</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fich. réf. H :</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Chemin PDF :</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilité +/-(°C) :</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Points :</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitude +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajust</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchro heure</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer le PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Vérifier la mise à jour</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Créer la déclaration</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Série :</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Depuis la config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Déclarations par lot</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Déclaration depuis QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Déclaration pour le lot</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapport thermique</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Vérifier le CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Lire CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Actualiser QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchro RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur de données</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Récupérer le fichier d&apos;étalonnage du serveur : </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Tables de correspondance de la chambre non prises : </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Nombre non valide : </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Nombre de points non valide : </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Ouvrir le fichier d&apos;étalonnage de référence</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Chemin d&apos;étalonnage des enregistreurs</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Chemin PDF du rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Les critères du rapport ne sont pas des nombres valides.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Résultats écrits : </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Aucun enregistreur n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas été écrit dans %1 pour %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certificat écrit : </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>son nom sort du dossier de base</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>l&apos;enregistrement n&apos;a pas de fichier de données à côté duquel exporter ; enregistrez-le d&apos;abord</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Ces fichiers n&apos;ont pas été écrits :</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Ces fichiers n&apos;ont pas été ouverts :</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>pas un fichier de données (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>pas un fichier de données d&apos;un enregistreur connu</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Enregistré sous le numéro de série de l&apos;enregistreur, la description d&apos;un autre enregistreur désigne le même fichier :</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Le fichier n&apos;a pas été enregistré : </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Fichiers texte (*.txt);;Fichiers Excel (*.csv);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>La liste des enregistreurs a changé entre-temps ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Rien n&apos;a été enregistré : le nom doit se terminer par .qrv, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>aucun rapport de voyage ne peut être écrit pour cet enregistreur</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>cet utilisateur ne peut pas enregistrer de fichiers</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Enregistré avant configuration :</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>Les %1 mesures de l&apos;enregistreur %2 n&apos;ont pas pu être enregistrées (%3). La configuration les efface. Configurer quand même ?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>aucun graphique n&apos;est tracé</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copier le graphique dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Non enregistré (pas de format de fichier de données pour cet enregistreur) : </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Non enregistré (enregistreur connecté, utilisez Enregistrer sous) : </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Non enregistré (pas encore de fichier de données, utilisez Enregistrer sous) : </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Non enregistré (accès refusé) : </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Échec de l&apos;enregistrement : </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>pas un vidage mémoire d&apos;enregistreur</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>pas le droit d&apos;enregistrer des fichiers</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Ce fichier existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>le fichier de données à côté a été conservé</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Aucun test de production trouvé pour %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Chemin des enregistreurs de température</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Chemin des enregistreurs d&apos;humidité</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Chemin de fusion final</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Enregistreurs différents : </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 enregistrements de température sans enregistrement d&apos;humidité omis : </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Fichiers texte d&apos;enregistreurs différents, non fusionnés : </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Fusionné : %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier de base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Affiché en entier, aucun fichier de données à relire : </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Le nombre de mesures doit être un nombre entier supérieur à 0 : </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>La mémoire ne contient pas plus de %1 mesures.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>L&apos;heure de démarrage doit être une date et une heure au format dd/MM/yyyy hh:mm:ss : </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>le rapport n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Récupérer les dates d&apos;étalonnage : </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Le fichier d&apos;étalonnage du serveur ne peut pas être lu : </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Prêt : connectez un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Prêt : connectez un enregistreur...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Trop de mots de passe erronés. Réessayez dans %1 secondes.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>Le dossier de l&apos;administration des utilisateurs est inaccessible.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Le fichier des utilisateurs ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Le fichier des utilisateurs est absent, mais le dossier contient une piste d&apos;audit.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Le fichier des utilisateurs a été modifié en dehors du programme.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>AVERTISSEMENT : cette piste d&apos;audit a été modifiée en dehors du programme, à partir de l&apos;entrée %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>La piste d&apos;audit ne peut pas être écrite, donc personne ne peut se connecter.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilisateur : %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Personne ne peut se connecter tant qu&apos;il ne peut pas être relu ou restauré depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Chemin de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Chemin de restauration</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Cet ID employé est déjà pris : </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Envoyer au serveur de certificats les derniers certificats écrits</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Aucun certificat n&apos;a été écrit à envoyer.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Aucun serveur de certificats n&apos;est défini dans les préférences.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Un envoi est en cours.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Envoi du certificat d&apos;étalonnage :%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certificats envoyés.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Erreur FTP : %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Mot de passe du compte %1 du serveur de certificats :</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>le niveau d&apos;alarme %1 (%2) doit être au-dessus du niveau d&apos;alarme %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>le niveau d&apos;alarme %1 (%2) est hors de la plage du capteur</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Aucun fichier temporaire ne peut être créé pour le PDF de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 sur %2 caractères au plus</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Désactiver la gestion des utilisateurs...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Rien n&apos;a été écrit dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>Les %1 mesures de l&apos;enregistreur %2 sont enregistrées dans %3. La configuration les efface de l&apos;enregistreur. Configurer maintenant ?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Plage autorisée : %1 à %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>ATTENTION : la piste d&apos;audit ou le fichier des utilisateurs n&apos;a pas passé la vérification :</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>La piste d&apos;audit ou le fichier des utilisateurs n&apos;a pas passé la vérification. Seul un administrateur peut se connecter jusqu&apos;à ce que le dossier soit restauré ou le dommage reconnu.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>La piste d&apos;audit ou le fichier des utilisateurs n&apos;a pas passé la vérification :</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Restaurez le dossier depuis une sauvegarde ou reconnaissez le dommage : la reconnaissance est écrite dans la piste d&apos;audit et le dossier est ensuite pris tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Désactiver la gestion des utilisateurs ? Dès le prochain démarrage, personne ne se connecte et rien n&apos;est écrit dans la piste d&apos;audit.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>La gestion des utilisateurs reste activée : le fichier des utilisateurs ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>La gestion des utilisateurs est désactivée à partir du prochain démarrage.
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrêté, prêt à redémarrer</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>En délai de démarrage</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (fichier)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Les modifications de l&apos;onglet « Configurer » ont été conservées pour %1 ; elles parviennent à l&apos;enregistreur lors de sa configuration.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Cochez un mode de démarrage (%1, %2 ou %3) pour configurer l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Enregistreur connecté sur %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Nouveau fichier, pas encore enregistré</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>L&apos;installation impose la gestion des utilisateurs, mais n&apos;indique aucun dossier de la gestion des utilisateurs (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>Le dossier de la gestion des utilisateurs ne contient aucun fichier des utilisateurs, et l&apos;installation n&apos;y permet aucun premier démarrage (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>La gestion des utilisateurs est activée, mais cette installation n&apos;a pas de clé d&apos;intégrité : personne ne peut se connecter.

Donnez à la valeur d&apos;installation &quot;userAdminKey&quot; dans /etc/xdg/Quorv/QuorvManagerInstall.conf une valeur aléatoire d&apos;au moins %1 octets, par exemple la sortie de &quot;openssl rand -hex 32&quot;, la même sur chaque poste qui partage le dossier de la gestion des utilisateurs.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Connexion d&apos;un administrateur pour la restauration</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Seul un administrateur de la sauvegarde peut la restaurer : nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Définir le début du rapport</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Définir la fin du rapport</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Aligner l&apos;échelle du graphique sur le PDF de température</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Aligner l&apos;échelle du graphique sur le PDF d&apos;humidité</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Réévaluation : %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total des mesures :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>no alarm</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Sauvegarde effectuée.
%1
Réussite</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Échec de la sauvegarde.
Erreur</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Échec de la restauration.
Erreur</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Restauration effectuée.
%1
Réussite
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (désactivé)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Le mode récupération a laissé l&apos;enregistrement tel quel : enregistré ainsi, il ne pourrait plus être rouvert (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>La récupération a compté %1 mesures. Les deux derniers mots des données ne sont jamais comptés, donc un fichier tronqué perd ses dernières mesures.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>La récupération a compté %1 mesures : la mesure %2 est de la mémoire effacée, donc le comptage s&apos;arrête avant elle.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>La récupération a compté %1 mesures : la mesure %2 contient un mot qui n&apos;a jamais été écrit, donc le comptage s&apos;arrête avant elle.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>La récupération a compté %1 mesures, là où l&apos;enregistreur indique la fin de ses mesures : les mots suivants sont sa configuration, par-dessus laquelle il enregistre.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>La récupération a compté %1 mesures jusqu&apos;à la mémoire effacée, mais cet enregistreur enregistre par-dessus sa configuration et aucun nombre stocké n&apos;indique où ses mesures se terminent : les dernières peuvent être des mots de sa configuration. Saisissez le nombre de mesures qu&apos;il a enregistrées.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>L&apos;horloge de cet ordinateur indique %1, mais la piste d&apos;audit contient une heure plus tardive, %2. Les comptes sont jugés d&apos;après l&apos;heure la plus tardive, à laquelle ce compte a expiré, jusqu&apos;à ce qu&apos;un administrateur se connecte et confirme l&apos;heure exacte.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>La piste d&apos;audit contient une heure plus tardive que l&apos;horloge de cet ordinateur : %1, alors que l&apos;horloge indique %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Si l&apos;horloge de cet ordinateur est juste, confirmez-la : la confirmation est écrite dans la piste d&apos;audit, et les dates d&apos;expiration et de mot de passe sont dès lors jugées d&apos;après cette horloge.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Confirmer l&apos;heure</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>le fichier qui s&apos;y trouve contient un autre enregistrement, qui a été conservé</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>L&apos;enregistreur ne peut pas conserver les caractères %1 dans son mot de passe : le mot de passe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Le fichier %1 existe déjà. Il contient un autre enregistrement, ni celui-ci ni une partie antérieure de celui-ci, ou aucun qui puisse être lu. Le remplacer ?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>L&apos;enregistreur ne peut pas conserver les caractères %1 ; ils ont été omis.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Le mode récupération a laissé l&apos;heure de démarrage vide : avec la date et l&apos;heure actuelles comme heure de démarrage, l&apos;enregistrement ne pourrait plus être rouvert (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>AUCUNE VALEUR</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>il se trouverait sur le lecteur d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Non enregistré (fichier de données sur le lecteur d&apos;un enregistreur, utilisez Enregistrer sous dans %1) : </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Sélectionnez les enregistreurs couverts par le rapport.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Le rapport multi-enregistreurs ne couvre que les enregistreurs q7LcdMu, et %1 n&apos;en est pas un. Sélectionnez uniquement des enregistreurs q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>il contient plus que les %1 octets qu&apos;un fichier de ce type peut contenir</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>son nom d&apos;appareil n&apos;est pas le nom d&apos;un modèle d&apos;enregistreur</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>son intervalle de mesure de %1 s dépasse 100 jours</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>il compte %1 mesures dans une mémoire de %2, le fichier en contient %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>il compte %1 mesures (%2 mots) dans une mémoire de %3 mots, le fichier en contient %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>il contient %1 mesures sans intervalle de mesure</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>sa première mesure n&apos;a pas de date valide</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>ses mesures dépasseraient l&apos;année 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>le fichier contient %1 octets, moins que sa configuration de %2 octets</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>il compte %1 mesures, le fichier en contient %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>son octet de type %1 est celui d&apos;une autre famille d&apos;enregistreurs, pas %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>L&apos;enregistrement de %1 est endommagé : %2. Seules les mesures qu&apos;il contient sont affichées ; Enregistreur &gt; Mode récupération peut le réparer.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 ne contient aucune mesure.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Des valeurs de %1 manquent : certaines mesures ne contiennent aucune valeur d&apos;un canal. Les valeurs manquantes sont exclues de tous les chiffres et affichées comme des trous et des cellules vides.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur de température interne.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur de température externe.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur de température ambiante.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur d&apos;humidité.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur de lumière.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 n&apos;a enregistré aucune valeur de température.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Le format des mesures de %1 est inconnu, leurs valeurs ne sont donc pas affichées.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>rien dans le fichier n&apos;indique s&apos;il est le fichier propre de l&apos;enregistreur ou une copie tronquée, donc ses mesures à partir de la mesure %1 peuvent ne pas être à leurs heures</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>le vidage ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>le fichier de données de l&apos;enregistreur n&apos;a pas pu être relu</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>la configuration relue diffère de celle écrite</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>la configuration relue diffère en : %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>le PDF de l&apos;enregistreur diffère de celui écrit</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>l&apos;horloge de l&apos;enregistreur n&apos;a pas répondu ou a un écart de 3 s ou plus</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>intervalle</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>délai de démarrage</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>délai d&apos;arrêt</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>heure de démarrage</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>niveaux d&apos;alarme</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>délais d&apos;alarme</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>alarmes activées</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
</context>
</TS>
