<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>er kon geen kopie van het bestand worden geschreven in %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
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
&lt;p&gt;1.26.02 - 14-12-2026: eerste versie voor Debian: q7Lcd-loggers als USB-stations gevonden, uitgelezen, geconfigureerd en gecontroleerd + eigen PDF-rapport van de logger + Voorkeuren met grafiekthema&apos;s, opties voor automatisch opslaan en configuratieprofielen + Sjabloon laden + gebruikersbeheer met audittrail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Ontwikkeld door het softwareteam van Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Loggerfout (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Loggerfout (%%R.V.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Trendfout (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Trendfout (%%R.V.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fout na justering (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fout na justering (%%R.V.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend na justering (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend na justering (%%R.V.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Vochtigheid (%%R.V.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fout (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fout (%%R.V.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Kan het referentiebestand niet openen: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Geen referentiemetingen in: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 beschadigde regels overgeslagen in: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Tijd</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setpunt</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Ptn.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>De afbeelding ontbreekt of is geen JPEG-afbeelding: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Regel van het certificaatsjabloon met een lettergrootte buiten 1 tot 300 punten: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Het certificaatsjabloon stelt geen geldige lettergrootte voor de tabeltitels in.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>De certificaatmap bestaat niet: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>De logger heeft geen serienummer om zijn certificaat naar te noemen.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Geen certificaatsjabloon: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Voor justering</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Na justering</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Aflezing T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referentie T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Aflezing Omg.T.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Aflezing RV</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referentie RV</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>De PDF-bibliotheek weigerde het certificaat (fout 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Het certificaat kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Het certificaat is niet geschreven: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Goedgekeurd</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Afgekeurd</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptatiecriteria</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Kalibratierapport auto: gestopt!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Automatisch kalibratiecertificaatproces starten...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Er is geen logger geopend.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Logger selecteren:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Loggers zijn tijdens de uitvoering gesloten.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Voor justering instellen:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>De kalibratie van %1 kon niet van de server worden opgehaald.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Geen kalibratieantwoord van de server voor %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Na justering instellen:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Justering instellen:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Resultaten controleren:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Een plateau van %1 ligt buiten zijn grens of is niet gefit.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Kalibratiecertificaat maken:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Kalibratierapport auto: FOUT...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Kalibratierapport auto: klaar...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>De registratie van de logger overlapt niet met die van de referentie.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Een fit vraagt minstens drie gekozen plateaus waarop de logger stabiel was.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Het serienummer is geen geldige bestandsnaam: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Het resultatenbestand kan niet worden geschreven: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>De server stuurde het verzoek naar een onbeveiligd adres.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>De server is niet bereikbaar: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>De server antwoordde met een fout: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>Het antwoord van de server is van een onverwachte soort: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Deze bestandsnaam wordt niet geaccepteerd: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>De download kan niet worden opgeslagen: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Er is geen beveiligd adres van de server van de fabrikant ingesteld.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Het antwoord van de server is te groot.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>de instellingenopslag kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nieuw firmwarebestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nieuwe firmwareversie:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware controleren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware bijwerken... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Firmware ophalen...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wachten tot de logger herstart...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-update voorbereiden</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>De logger is niet aangesloten.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Koppel eerst de andere loggers van dit soort los.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>De gegevens van de logger konden niet worden geback-upt: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware overzetten</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger herstarten</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Het updateverzoek kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware overzetten...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>De klokopdracht kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger opnieuw configureren...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>De back-up kon niet worden gelezen: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>De logger kon niet opnieuw worden geconfigureerd; zijn back-up is </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Update klaar...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Er kan geen tijdelijk bestand voor de pdf van de logger worden gemaakt; zijn back-up is </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Er loopt al een upload.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>Het adres van de certificaatserver is ongeldig: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>De map van de certificaatserver is ongeldig: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Er is niets te uploaden.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Deze bestandsnaam kan niet naar de server worden gestuurd: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Dit bestand kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>De upload kan niet worden gestart.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>De upload van %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>De upload kan niet worden gestart: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Deze pagina toont de website van de fabrikant: nieuws, software-updates en hulp voor uw loggers.

Voor deze installatie is geen adres ingesteld. Stel &quot;makerServerAddress&quot; (een https-adres) in in Quorv/QuorvManagerInstall.conf in de systeemconfiguratiemap (/etc/xdg), of schrijf een https-adres in het bestand &quot;url.txt&quot; naast het programma.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>De startpagina kan niet worden weergegeven: de webweergave kon niet worden geladen.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Kies de juiste lokale tijdzone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Ga naar &quot;Voorkeuren&quot; om de tijdzone te wijzigen</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Metingen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Tijd</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-opties</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30s tonen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarmen tonen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Vocht. afwisselen</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Vocht. groot / Temp. klein</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-bereiken</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / Min instellen</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger opnieuw laden: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Bestanden opgeslagen onder het serienummer van de logger, de omschrijving van een andere logger noemt dezelfde bestanden:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Bestanden zijn met succes opgeslagen:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>de naam leidt buiten de basismap</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Deze bestanden van het automatisch opslaan zijn niet geschreven:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Kalibratiedata kunnen voor dit serienummer niet worden opgevraagd: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Kalibratiedata niet ontvangen: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>De kalibratiedata kunnen voor dit serienummer niet worden verzonden: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>De kalibratiedata zijn niet bijgewerkt: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Deze omschrijving kan niet naar de server worden gestuurd: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>De omschrijving van het certificaat is niet bijgewerkt: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Omschrijving kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Data kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Het kalibratiebestand kan voor dit serienummer niet worden opgevraagd: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server ophalen: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Kalibratiebestand niet ontvangen: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Het kalibratiebestand van de server is niet dat van deze logger: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Het kalibratiebestand kwam voor een logger die niet meer geselecteerd is: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibratiebestand niet gevonden op de server.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Voor deze installatie is geen server van de fabrikant ingesteld.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Update-informatie niet gevonden op de server:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Deze toepassing is actueel: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Deze nieuwe versie is beschikbaar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Wilt u deze update?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Het updateprogramma is opgeslagen; installeer het vanaf daar: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>De update is mislukt: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Firmwarelijst niet ontvangen: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware niet ontvangen: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Deze bestandsnaam kan niet naar de server worden gestuurd: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Deze registratie heeft geen gegevensbestand om op te slaan.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Geen geheimendienst antwoordt: het wachtwoord van de certificaatserver wordt alleen voor deze sessie bewaard.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>De logger op %1 wordt niet gelezen: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>De instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Er is geen sleutel van de fabrikant geïnstalleerd, dus het upgradeprogramma kan niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Het upgradeprogramma is niet het programma dat de fabrikant heeft ondertekend.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Het bestand van de temperatuurreeks kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Het bestand van de vochtigheidsreeks kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Het bestand van de temperatuurreeks is korter dan zijn koptekst: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Het bestand van de temperatuurreeks heeft de oudere indeling, die niet kan worden samengevoegd: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Het bestand van de temperatuurreeks registreert geen vochtigheid: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>De doelmap bestaat niet: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Het samengevoegde bestand kan niet worden geschreven: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>De samen te voegen tekstbestanden kunnen niet worden gelezen: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>De logger %1 is gesloten vóór het automatisch opslaan: niets van zijn registratie is opgeslagen.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Het overzicht van wie elk bestand schreef, %1, kan niet worden gelezen of geschreven. Zolang dat zo is, hoort een bestand alleen bij een registratie als deze sessie het voor die registratie schreef of het bestand het zelf toont; elk ander bestand blijft bewaard, en de bestanden van de registratie krijgen ernaast een genummerde naam.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Niets van de logger %1 is opgeslagen: deze basismap bestaat niet: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nieuw wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nieuw wachtwoord opnieuw invoeren</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale wachtwoordlengte: 16 tekens</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Deze logger / dit bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>ZL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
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
        <translation>ZH</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tijd/Datum (dd/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Metingen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie &amp; Configuratie</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmen)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Samenvatting / Statistieken    Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Eenmalig Int.Temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Conf. ritduur:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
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
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Geconfigureerd door:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Geconfigureerd op:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>ZH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>ZL:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Buiten spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen spec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinetische temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt op:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Lcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Deze q7Lcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is gekalibreerd in de kalibratiekamer van Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nauwkeurigheidsverklaring: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology. Apparaat:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximale vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimale vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gemiddelde vochtigheid:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Vochtigheid %R.V.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Meermalig Temp/Vocht</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Meermalig Ext.Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Meermalig Int.Temp.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meervoudig</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Deze q7Lcd heeft een nauwkeurigheid van ±2.0%RH van 0%RH tot 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Deze q7Lcd met een nauwkeurigheid van +/-0.2°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is gekalibreerd in de kalibratiekamer van Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Lcd heeft een nauwkeurigheid van ±0.2°C van -40°C tot +80°C en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Deze q7Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Deze q7Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Meermalig hoge temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Meermalig Int.Temp/Vocht</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Deze q7Mu met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is gekalibreerd in de kalibratiekamer van Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7HT met een nauwkeurigheid van +/-0.2°C van -40°C tot +125°C (-40°F tot +257°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze q7MuH met een typ. nauwkeurigheid van de relatieve vochtigheid van 1.8 %RH van 0 tot 100%RH, responstijd (T63%) 4s en een resolutie van 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Mu met een typ. temperatuurnauwkeurigheid van +/-0.2°C van -40°C tot +80°C (-40°F tot +176°F), responstijd (T63%) 2s en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Mu met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistieken</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Meermalige slimme logger</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Deze uDek met een nauwkeurigheid van +/-0.5°C bij -40°C tot -10°C, +/-0.3°C bij -10°C tot 80°C (+/-0.9°F bij -40°F tot 14°F, +/-0.6°F bij 14°F tot 176°F) en een resolutie van 0.01°C (°F) is voor temperatuur gekalibreerd in de kalibratiekamer van Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Deze q7Lcd met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F) is getest in de klimaatkamer van Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quorv-protocol virale warmtebehandeling    Bestand gemaakt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kwaliteitsrapport              Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Lcd heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Bestand gemaakt door:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q7Mu heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze q7Lcd met een typ. nauwkeurigheid van de relatieve vochtigheid van 1.8 %RH van 0 tot 100%RH, responstijd (T63%) 4s en een resolutie van 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Begin cyclus:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Einde cyclus:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duur cyclus:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Loggers:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Hoogste:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Laagste:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoge &amp; lage punten</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme &amp; koude punten</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dit rapport is gemaakt met de volgende ruwe gegevens:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1d %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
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
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>De registratie van %1 is beschadigd: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Enkele meetwaarden van %1 ontbreken.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Zie de notities op pagina %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>GEEN MEETWAARDE</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Tijd</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Intern licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe temperatuur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgevingstemperatuur (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>de afbeelding kon niet worden gecodeerd</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Gem.:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>FOUT: Toegang geweigerd: Productie</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Wachten op barcode-serienr.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Log: FOUT</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>de PDF van de logger kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>de grafiek kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lezen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Deze logger is niet geconfigureerd !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatuur-FOUT = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Vochtigheids-FOUT = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum en tijd van de logger=%1
is onjuist: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Versie controleren</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Versie controleren: FOUT</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fout loggertype. Sjabloon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Sjabloon laden: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibratiejusteringen van de server ophalen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FOUT: kalibratiebestand niet gevonden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedata ophalen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dubbele controle...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basismap</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Submap maken op:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Bestandsnaam na scheidingsteken &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de meeste locaties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Huidige tijd op de opgegeven locatie:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-scheidingsteken:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaalteken:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-activeringsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Vertraging startknop (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. update uit</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bij detectie van logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tabblad kiezen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum en tijd aan bestandsnaam toevoegen.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF openen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Autom. herladen</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Knoppiep</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmpiep</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kleur / Breedte / Thema&apos;s</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Zeer hoog alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Hoog alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Laag alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Zeer laag alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom passend op scherm</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiektabel tonen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stijl lijnen</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stijl gevuld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Gegevensopties:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Specificaties toevoegen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmen toevoegen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistieken toevoegen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Gegevens toevoegen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Kleuren uit</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Gekleurde tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Gekleurde achtergrond</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link sync. op datum en tijd</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link sync. vanaf eerste meting</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Kleur / Breedte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-bereiken</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Handmatig bereik</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereik uit grafiek nemen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X einde</translation>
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
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%R.V.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%R.V.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-opties.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Gegevens toevoegen aan de PDF die deze toepassing maakt</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT toevoegen aan rapport met meervoudige selectie</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF openen na aanmaken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Ruwe-gegevensmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=gejusteerd / Ext. T=ruw</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD altijd aan forceren</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Kalibratie voor justering (kalibratiebestand in xRV-pad opslaan)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pad instellingen Gebruiker / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Extern pad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres CalCert-server</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-gebruikersnaam</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-wachtwoord</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profielen bewerken</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Sjabloonbestand:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Huidige tijd op de opgegeven locatie: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibratiepad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Pad Gebruiker / Admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>De activeringsenergie moet een positief getal zijn (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>het sjabloonbestand ontbreekt of is geen gegevensbestand van een logger</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profielen opslaan</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profielen openen</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>De profielen konden niet worden opgeslagen: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Het profielbestand kon niet worden geopend: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Dit bestand bevat geen profielen: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Sommige geïmporteerde profielen kunnen niet ongewijzigd worden gebruikt:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Toch importeren?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>de identificatie is langer dan %1 bytes en wordt ingekort tot &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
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
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>Interne T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Externe T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne R.V.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Interne lux</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> Ext. T.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> Omg. T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Omgevings-T.</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> Int. T.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Zeer hoog alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Zeer hoog, aaneengesloten vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Zeer hoog, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Zeer hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Hoog alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoog, aaneengesloten vertraging voor alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoog, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Laag alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Laag, aaneengesloten vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Laag, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Zeer laag alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Zeer laag, aaneengesloten vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Zeer laag, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Zeer laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmen)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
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
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Gejusteerde kalibratie:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.V.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Vochteenheid:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Luxeenheid:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereik:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie &amp; Configuratie</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tijd binnen specificaties:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt op:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Gedownload op:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Kilometerteller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Samenvatting / Statistieken</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meervoudig</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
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
        <translation>Gem.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Max.V.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.V.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Gem.V.%1</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Sjabloon #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Geen gegevens...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>Een wachtwoord heeft minstens 8 tekens, waaronder een cijfer en een hoofdletter. Het moet verschillen van de gebruikersnaam en van het huidige en het vorige wachtwoord.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Gebruikersbeheer nieuw wachtwoord.
Voer het oude wachtwoord en tweemaal het nieuwe in.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Gebruikersbeheer nieuw wachtwoord.
Kies het wachtwoord van de beheerder.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Voer tweemaal hetzelfde nieuwe wachtwoord in.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>Het oude wachtwoord is niet juist.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Gebruikersbeheer aanmelden</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Nieuw oRik-bestand...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>het opdrachtbestand %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>het station van de logger heeft geen map %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen rit meer beschikbaar.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen rit meer beschikbaar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. laag</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhoud van de logger voor temperatuur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhoud van de logger voor vochtigheid:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: de registratie zou na het jaar 2099 beginnen.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>de registratie zou na het jaar 2099 beginnen</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omgevingstemp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen rit meer beschikbaar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. laag</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt op:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhoud van de logger voor temperatuur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Inhoud van de logger voor omgeving:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhoud van de logger voor vochtigheid:</translation>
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
        <translation>Er is geen firmwaresleutel van de fabrikant geïnstalleerd: images van de server worden geweigerd.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>De handtekening van het firmwaremanifest is niet die van de fabrikant.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Er is geen server van de fabrikant ingesteld.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>De firmwarelijst kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>De server noemde geen firmware-image voor deze logger: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Het firmwaremanifest kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>De handtekening van het firmwaremanifest kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Het firmware-image kon niet worden opgehaald: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>Het firmware-image is niet het image dat de fabrikant ondertekende: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Geen map voor gedownloade firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Het firmware-image kon niet worden opgeslagen: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Ongeldig of afgekapt HEX-record: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Controlesomfout in HEX-record: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Het HEX-bestand heeft geen eindrecord.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>Het image heeft %1 bytes; een %2-image heeft er %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>De controlesom van het image klopt niet.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>Het image is niet voor deze loggerfamilie (code %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Firmware %1 werkt niet op deze generatie loggers.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Het firmwarebestand kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Het bestand is te groot voor een firmware-image.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>De opdracht kon niet worden geschreven: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>De firmware kon niet worden geschreven: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Het gegevensbestand van de logger is geen &quot;.QRV&quot;-bestand: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Geen &quot;.hex&quot;-bestand: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Het image kon niet worden geschreven: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Een HEX-bestand moet vóór het uploaden worden omgezet.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Het installatiebestand %1 is aanwezig, maar dit account kan het niet volledig lezen: %2.

Zonder dit bestand start het programma niet. Wie het programma heeft geïnstalleerd, kan het bestand of de rechten ervan herstellen.</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Int. licht</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Ext. temp.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuratie / Alarmen</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>met vertraging</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarmen handmatig resetten</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknop actief</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. starttijd</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. stoptijd</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Handm. start met vertraging</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start bij temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED op verzoek</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altijd aan</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Handmatige herstart actief</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Registratieduur</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT actief</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset vocht.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. ritten (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibratiedata bijwerken</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Resets</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tekst toevoegen / bewerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Opslaan en gegevens bijwerken</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Op alles toepassen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggers / Bestanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Herstelmodus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Opnieuw beoordelen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>ALARM</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Apparatenlijst</translation>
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
        <translation>Nieuw q7Lcd-bestand maken</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Tekstbestand opslaan</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel opslaan</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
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
        <translation>Dit bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmeren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedata ophalen</translation>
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
        <translation>Nieuw q7-bestand maken</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle kalibratiejusteringen instellen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle kalibratiejusteringen resetten</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle eerste kalibraties instellen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle eerste kalibraties resetten</translation>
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
        <translation>Kalibratie uit de cloud ophalen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibratiebestand openen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Tabblad Productie</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batchexport Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batchexport tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batchexport PDF</translation>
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
        <translation>Back-up Gebruiker / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Herstel Gebruiker / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alles voor justering instellen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alles voor justering resetten</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alles na justering instellen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alles na justering resetten</translation>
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
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger controleren: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>De autostarttijd is verstreken.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>De autostoptijd is verstreken.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Alleen een aangesloten logger kan worden geconfigureerd: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger configureren: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuratie mislukt, logger: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Controle mislukt, logger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gereed, koppel de logger los: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Let op: u hebt startoptie(s) gekozen die kunnen optreden nadat de automatische stoptijd is bereikt, die de registratie beëindigt.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Deze basismap bestaat niet: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Het gekozen sjabloon past niet bij het huidige apparaat: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Voor deze installatie is geen documentserver ingesteld.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>De audittrail kan niet worden geschreven, daarom is dit niet gedaan: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Toegang geweigerd: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Actieve just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibratiepunten (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Halen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Halen, instellen &amp; configureren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Punten:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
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
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibratie-informatie</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Opzoektabel kamer</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referentiepositie</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Sluit de logger opnieuw aan om de gegevens te vernieuwen.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Zet de logger in Admin-modus.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Zet de logger in Gebruikersmodus.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Hud.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Vochtpad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-pad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Eindpad:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibratiebestanden openen</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Dit kalibratiebestand kan niet worden gelezen of is beschadigd: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibratie naar de logger schrijven: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibratie uit de logger wissen: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nieuwe kalibratiecoëfficiënten worden bij de volgende configuratie naar de logger overgezet.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>De map voor kalibratiebestanden bestaat niet: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Deze ID kan geen bestand benoemen: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Het kalibratiebestand kon niet worden geschreven: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerteller</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Geen vraag</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minstens 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personeels-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Account verloopt:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Kijker</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actief?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Wachtw. verloopt (dagen):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nadat het wachtwoord verlopen is, kan het account worden gedeblokkeerd door:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Bericht aan audittrail toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Wachttijd voor afmelden (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audittrail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproductie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Productiepad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodelezer actief</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van de logger opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversie controleren</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. aantal metingen</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># Resets controleren</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lezen (Min/Max, T/V)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum en tijd controleren &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>De logger uitschakelen</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibratie wissen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibratie van de server ophalen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Oms. # verhogen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-positie</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>De logger configureren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Het kalibratieproces starten</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referentie- en loggercurven synchroniseren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Eerste kalibratie</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Voor justering</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>ZA</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Na justering</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>ZL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>xRV-pad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.Ref.bestand:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>V.Ref.bestand:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-pad:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabiliteit +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punten:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nauwkeurigheid +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Vocht. Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Just.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Tijdsync.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Update controleren</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Verklaring maken</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Uit config. nemen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Verklaringen batch</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Verklaring uit QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Verklaring voor partij</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Warmterapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV controleren</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lezen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>QRV vernieuwen</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchroniseren</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server ophalen: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Opzoektabellen kamer niet overgenomen: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Geen geldig getal: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Geen geldig aantal punten: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referentiekalibratiebestand openen</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Kalibratiepad loggers</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-pad kalibratierapport</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>De criteria van het rapport zijn geen geldige getallen.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Resultaten geschreven: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Er is geen logger geopend.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Het kalibratiebestand is niet in %1 geschreven voor %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certificaat geschreven: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>de naam leidt buiten de basismap</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>de registratie heeft geen gegevensbestand om naast te exporteren; sla ze eerst op</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Deze bestanden zijn niet geschreven:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Deze bestanden zijn niet geopend:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>geen gegevensbestand (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>dit is een map</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>het bestand is beschadigd of afgekapt</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>geen gegevensbestand van een bekende logger</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Opgeslagen onder het serienummer van de logger, de omschrijving van een andere logger noemt hetzelfde bestand:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Het bestand is niet opgeslagen: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstbestanden (*.txt);;Excel-bestanden (*.csv);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Bestand opslaan als...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>De loggerlijst is intussen gewijzigd; er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Niets opgeslagen: de naam moet eindigen op .qrv, .txt, .csv of .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>voor deze logger kan geen ritrapport worden geschreven</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>deze gebruiker mag geen bestanden opslaan</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Opgeslagen voor het configureren:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>De %1 metingen van logger %2 konden niet worden opgeslagen (%3). Configureren wist ze. Toch configureren?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>er is geen grafiek getekend</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafiek naar klembord kopiëren.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Niet opgeslagen (geen gegevensbestandsformaat voor deze logger): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Niet opgeslagen (aangesloten logger, gebruik Opslaan als): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Niet opgeslagen (nog geen gegevensbestand, gebruik Opslaan als): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Niet opgeslagen (toegang geweigerd): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Opslaan mislukt: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>geen geheugendump van een logger</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>geen recht om bestanden op te slaan</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Dit bestand bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>het gegevensbestand ernaast is behouden</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>geen bestandsnaam</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Geen productietest gevonden voor %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Pad temperatuurloggers</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Pad vochtloggers</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Pad definitieve samenvoeging</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Verschillende loggers: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 temperatuurmetingen zonder vochtmeting weggelaten: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Tekstbestanden van verschillende loggers, niet samengevoegd: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Samengevoegd: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Volledig getoond, geen gegevensbestand om opnieuw te lezen: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Het aantal metingen moet een geheel getal boven 0 zijn: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>Het geheugen bevat niet meer dan %1 metingen.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>De starttijd moet een datum en tijd zijn als dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>het rapport kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibratiedata ophalen: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Het kalibratiebestand van de server kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gereed: sluit een %1 aan...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gereed: sluit een logger aan...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Kies een sjabloon</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Te veel onjuiste wachtwoorden. Probeer het over %1 seconden opnieuw.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>De map van het gebruikersbeheer is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Het gebruikersbestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Het gebruikersbestand ontbreekt, maar de map bevat een audittrail.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Het gebruikersbestand is buiten het programma gewijzigd.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>WAARSCHUWING: deze audittrail is buiten het programma gewijzigd, vanaf regel %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>De audittrail kan niet worden geschreven, daarom kan niemand zich aanmelden.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Gebruiker: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Niemand kan zich aanmelden totdat het weer kan worden gelezen of uit een back-up is hersteld.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Herstellen...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Doelpad back-up</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pad herstel</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Wachtwoord onjuist, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Deze personeels-ID is al in gebruik: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>De laatst geschreven certificaten naar de certificaatserver sturen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Er is geen certificaat geschreven om te uploaden.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Er is geen certificaatserver ingesteld in de voorkeuren.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Er loopt al een upload.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Kalibratiecertificaat uploaden:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certificaten geüpload.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>FTP-fout: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Wachtwoord van het certificaatserveraccount %1:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>de alarmgrens %1 (%2) moet boven de alarmgrens %3 (%4) liggen</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>de alarmgrens %1 (%2) ligt buiten het sensorbereik</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Er is niets naar de logger geschreven.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Er kan geen tijdelijk bestand voor de pdf van de logger worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 van maximaal %2 tekens</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Gebruikersbeheer uitschakelen...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Er is niets naar de logger geschreven: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>De %1 metingen van de logger %2 zijn opgeslagen in %3. Configureren wist ze uit de logger. Nu configureren?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Toegestaan bereik: %1 tot %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>WAARSCHUWING: de audittrail of het gebruikersbestand heeft de controle niet doorstaan:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>De audittrail of het gebruikersbestand heeft de controle niet doorstaan. Alleen een beheerder kan zich aanmelden tot de map is hersteld of de schade is erkend.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>De audittrail of het gebruikersbestand heeft de controle niet doorstaan:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Herstel de map uit een back-up of erken de schade: de erkenning wordt in de audittrail geschreven en de map wordt daarna genomen zoals ze is.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Gebruikersbeheer uitschakelen? Vanaf de volgende start meldt niemand zich aan en wordt er niets in de audittrail geschreven.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>Gebruikersbeheer blijft aan: het gebruikersbestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>Gebruikersbeheer is uit vanaf de volgende start.
Start de toepassing opnieuw...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestopt, klaar voor herstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Startvertraging</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (bestand)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>De wijzigingen op het tabblad ‘Configureren’ zijn bewaard voor %1; ze komen in de logger wanneer die wordt geconfigureerd.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Vink een startwijze aan (%1, %2 of %3) om de logger te configureren.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Logger aangesloten op %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Nieuw bestand, nog niet opgeslagen</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Bestand %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>De installatie dwingt het gebruikersbeheer af, maar noemt geen map van het gebruikersbeheer (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>De map van het gebruikersbeheer bevat geen gebruikersbestand, en de installatie staat daar geen eerste start toe (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>Gebruikersbeheer staat aan, maar deze installatie heeft geen integriteitssleutel, dus niemand kan zich aanmelden.

Geef de installatiewaarde &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf een willekeurige waarde van minstens %1 bytes, bijvoorbeeld de uitvoer van &quot;openssl rand -hex 32&quot;, dezelfde op elke werkplek die de map van het gebruikersbeheer deelt.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Aanmelding van een beheerder voor het herstel</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Alleen een beheerder van de back-up kan deze herstellen: onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Aanpassen aan scherm</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenda tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiektabel tonen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafiek kopiëren</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Begin van rapport instellen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Einde van rapport instellen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Bereik van grafiek op temperatuur-PDF zetten</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Bereik van grafiek op vochtigheids-PDF zetten</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Herbeoordeling: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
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
        <translation>Back-up gemaakt.
%1
Geslaagd</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Back-up mislukt.
Fout</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Herstellen mislukt.
Fout</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Herstellen voltooid.
%1
Geslaagd
Start de toepassing opnieuw...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (uitgeschakeld)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Herstelmodus heeft de registratie gelaten zoals ze was: zo opgeslagen zou ze niet opnieuw kunnen worden geopend (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Herstellen telde %1 metingen. De laatste twee woorden van de gegevens worden nooit meegeteld, dus een afgekapt bestand verliest zijn laatste metingen.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Herstellen telde %1 metingen: meting %2 is gewist geheugen, dus de telling stopt daarvoor.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Herstellen telde %1 metingen: meting %2 bevat een woord dat nooit is geschreven, dus de telling stopt daarvoor.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Herstellen telde %1 metingen, waar de logger het einde van zijn metingen aangeeft: de woorden daarna zijn zijn configuratie, waaroverheen hij registreert.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Herstellen telde %1 metingen tot het gewiste geheugen, maar deze logger registreert over zijn configuratie heen en geen bewaard aantal geeft aan waar zijn metingen eindigen: de laatste ervan kunnen woorden van zijn configuratie zijn. Voer het aantal metingen in dat hij heeft geregistreerd.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>De klok van deze computer toont %1, maar de audittrail bevat een latere tijd, %2. Accounts worden beoordeeld naar de latere tijd, waarop dit account verlopen is, tot een beheerder zich aanmeldt en de juiste tijd bevestigt.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>De audittrail bevat een tijd die later is dan de klok van deze computer: %1, terwijl de klok %2 toont.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Als de klok van deze computer juist is, bevestig dat dan: de bevestiging wordt in de audittrail geschreven, en vervaldatums en wachtwoorddatums worden vanaf dan naar deze klok beoordeeld.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Tijd bevestigen</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>het bestand daar bevat een andere registratie, die is behouden</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>De logger kan de tekens %1 niet in zijn wachtwoord bewaren: het wachtwoord is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Het bestand %1 bestaat al. Het bevat een andere registratie, niet deze of een eerder deel ervan, of geen leesbare. Vervangen?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>De logger kan de tekens %1 niet bewaren; ze zijn weggelaten.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Herstelmodus heeft de starttijd leeg gelaten: met de huidige datum en tijd als starttijd zou de registratie niet opnieuw kunnen worden geopend (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>GEEN MEETWAARDE</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>het zou op het station van een logger staan</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Niet opgeslagen (gegevensbestand op het station van een logger, gebruik Opslaan als in %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Selecteer de loggers die het rapport omvat.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Het multiloggerrapport omvat alleen q7LcdMu-loggers, en %1 is er geen. Selecteer alleen q7LcdMu-loggers.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>het bevat meer dan de %1 bytes die een bestand van dit soort kan bevatten</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>de apparaatnaam is niet de naam van een loggermodel</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>het meetinterval van %1 s is langer dan 100 dagen</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>ze telt %1 metingen in een geheugen van %2, het bestand bevat er %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>ze telt %1 metingen (%2 woorden) in een geheugen van %3 woorden, het bestand bevat er %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>het bevat %1 metingen zonder meetinterval</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>de eerste meting heeft geen geldige datum</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>de metingen zouden voorbij het jaar 2099 lopen</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>het bestand bevat %1 bytes, minder dan de configuratie van %2 bytes</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>ze telt %1 metingen, het bestand bevat er %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>de typebyte %1 hoort bij een andere loggerfamilie, niet %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>De registratie van %1 is beschadigd: %2. Alleen de metingen die erin staan worden getoond; Logger &gt; Herstelmodus kan haar herstellen.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 bevat geen meting.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Er ontbreken meetwaarden van %1: sommige metingen bevatten geen meetwaarde van een kanaal. De ontbrekende meetwaarden tellen in geen enkel cijfer mee en worden getoond als onderbrekingen en lege cellen.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 heeft geen meetwaarde van de interne temperatuur vastgelegd.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 heeft geen meetwaarde van de externe temperatuur vastgelegd.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 heeft geen meetwaarde van de omgevingstemperatuur vastgelegd.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 heeft geen meetwaarde van de vochtigheid vastgelegd.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 heeft geen meetwaarde van het licht vastgelegd.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 heeft geen meetwaarde van de temperatuur vastgelegd.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>De indeling van de metingen van %1 is onbekend, dus hun waarden worden niet getoond.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>niets in het bestand toont of het het eigen bestand van de logger is of een ingekorte kopie, dus de metingen vanaf meting %1 staan mogelijk niet op hun tijden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>de dump kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>het gegevensbestand van de logger kon niet worden teruggelezen</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>de teruggelezen configuratie wijkt af van de geschreven</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>de teruggelezen configuratie wijkt af in: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>de pdf van de logger wijkt af van de geschreven</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>de klok van de logger antwoordde niet of wijkt 3 s of meer af</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>startvertraging</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>stopvertraging</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>starttijd</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>stoptijd</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>alarmgrenzen</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>alarmvertragingen</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>ingeschakelde alarmen</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
</context>
</TS>
