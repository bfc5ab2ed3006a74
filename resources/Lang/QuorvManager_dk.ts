<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Er en mappe</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>der kunne ikke skrives en kopi af filen i %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programnavn</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: første version til Debian: q7Lcd-dataloggere fundet som USB-drev, læst, konfigureret og kontrolleret + dataloggerens egen PDF-rapport + Indstillinger med graftemaer, valg for automatisk gemning og konfigurationsprofiler + Indlæs skabelon + brugeradministration med revisionsspor.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Udviklet af Quorvs softwareteam</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Dataloggerfejl (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Dataloggerfejl (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Trendfejl (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Trendfejl (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fejl efter justering (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fejl efter justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend efter justering (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend efter justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Fugtighed (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fejl (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fejl (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Referencefilen kan ikke åbnes: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Ingen referencemålinger i: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 beskadigede linjer sprunget over i: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setpunkt</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>Billedet mangler eller er ikke et JPEG-billede: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Linje i certifikatskabelonen med en skriftstørrelse uden for 1 til 300 punkter: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Certifikatskabelonen angiver ingen gyldig skriftstørrelse for tabeltitlerne.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>Certifikatmappen findes ikke: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>Dataloggeren har intet serienummer at navngive sit certifikat efter.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Ingen certifikatskabelon: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Før justering</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Efter justering</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Visning T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Reference T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Visning omg.T.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Visning RF</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Reference RF</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>PDF-biblioteket afviste certifikatet (fejl 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Certifikatet kunne ikke laves.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Certifikatet blev ikke skrevet: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Godkendt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ikke godkendt</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptkriterier</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatisk kalibreringsrapport: stoppet!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Starter automatisk kalibreringscertifikat...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Ingen datalogger er åben.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Vælg datalogger:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Dataloggere blev lukket under kørslen.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Sæt før justering:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Kalibreringen af %1 kunne ikke hentes fra serveren.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Intet kalibreringssvar fra serveren for %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Sæt efter justering:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Sæt justering:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Kontrollér resultater:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Et plateau på %1 ligger uden for sin grænse eller blev ikke tilpasset.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Opret kalibreringscertifikat:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Automatisk kalibreringsrapport: FEJL...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Automatisk kalibreringsrapport: færdig...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>Dataloggerens registrering overlapper ikke referencens.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>En tilpasning kræver mindst tre valgte plateauer, hvor dataloggeren var stabil.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Serienummeret er ikke et gyldigt filnavn: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Resultatfilen kan ikke skrives: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Serveren sendte forespørgslen til en ubeskyttet adresse.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Serveren kan ikke nås: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Serveren svarede med en fejl: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>Serverens svar er af en uventet type: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Dette filnavn accepteres ikke: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Overførslen kan ikke gemmes: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Ingen beskyttet adresse til producentens server er angivet.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serveren svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Serverens svar er for stort.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>indstillingslageret kunne ikke skrives</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Dataloggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Nuværende firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kontrollér firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgradér</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopgradering... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Henter firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Vent på at dataloggeren genstarter...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopgradering</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Dataloggeren er ikke tilsluttet.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Frakobl først de andre dataloggere af denne type.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Dataloggerens data kunne ikke sikkerhedskopieres: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Overfør firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Genstart datalogger</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Opgraderingsanmodningen kunne ikke skrives til dataloggeren.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Overfører firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Urkommandoen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Genkonfigurerer dataloggeren...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Sikkerhedskopien kunne ikke læses: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Dataloggeren kunne ikke genkonfigureres; dens sikkerhedskopi er </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Opgradering færdig...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Der kan ikke oprettes en midlertidig fil til dataloggerens PDF; dens sikkerhedskopi er </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>En overførsel kører allerede.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>Certifikatserverens adresse er ikke gyldig: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>Certifikatserverens mappe er ikke gyldig: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Der er intet at overføre.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Dette filnavn kan ikke sendes til serveren: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Denne fil kan ikke læses: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>Overførslen kan ikke startes.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Overførslen af %1 mislykkedes: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>Overførslen kan ikke startes: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Denne side viser producentens webside: nyheder, softwareopdateringer og hjælp til dine dataloggere.

Der er ikke angivet nogen adresse for denne installation. Angiv &quot;makerServerAddress&quot; (en https-adresse) i Quorv/QuorvManagerInstall.conf i systemets konfigurationsmappe (/etc/xdg), eller skriv en https-adresse i filen &quot;url.txt&quot; ved siden af programmet.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Startsiden kan ikke vises: dens webvisning kunne ikke indlæses.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Sørg for at vælge den rigtige lokale tidszone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Tidszonen ændres under &quot;Indstillinger&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmer</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Antal målinger</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-valg</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Vis temp./30 s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift temp./fugt.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt. stor / temp. lille</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-områder</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fuld</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Sæt maks. / min.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Genindlæs datalogger: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Filer gemt under dataloggerens serienummer; en anden dataloggers beskrivelse navngiver de samme filer:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Filerne er gemt:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>dens navn fører uden for hjemmestien</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Disse filer fra den automatiske gemning blev ikke skrevet:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Kalibreringsdatoer kan ikke forespørges for dette serienummer: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Kalibreringsdatoer ikke modtaget: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Kalibreringsdatoerne kan ikke sendes for dette serienummer: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Kalibreringsdatoerne blev ikke opdateret: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Denne beskrivelse kan ikke sendes til serveren: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>Certifikatbeskrivelsen blev ikke opdateret: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Kalibreringscertifikatets beskrivelse opdateret:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Kalibreringscertifikatets datoer opdateret:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Kalibreringsfilen kan ikke forespørges for dette serienummer: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Kalibreringsfil ikke modtaget: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Serverens kalibreringsfil tilhører ikke denne datalogger: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Kalibreringsfilen kom til en datalogger, der ikke længere er valgt: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Ingen producentserver er angivet for denne installation.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Opgraderingsoplysninger ikke fundet på serveren:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Dette program er opdateret: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du opgradere?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Opgraderingsprogrammet blev gemt; installér det derfra: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>Opgraderingen mislykkedes: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Firmwareliste ikke modtaget: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware ikke modtaget: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Dette filnavn kan ikke sendes til serveren: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Denne registrering har ingen datafil at gemme.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Ingen hemmelighedstjeneste svarer: certifikatserverens adgangskode gemmes kun for denne session.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>Dataloggeren på %1 læses ikke: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Indstillingerne blev ikke gemt: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Der er ikke installeret nogen nøgle fra producenten, så opgraderingsprogrammet kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Opgraderingsprogrammet er ikke det, producenten har signeret.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Filen med temperaturforløbet kan ikke læses: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Filen med fugtighedsforløbet kan ikke læses: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Filen med temperaturforløbet er kortere end sit hoved: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Filen med temperaturforløbet har det ældre format, som ikke kan flettes: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Filen med temperaturforløbet registrerer ingen fugtighed: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>Destinationsmappen findes ikke: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Den flettede fil kan ikke skrives: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Tekstfilerne, der skal flettes, kan ikke læses: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>Dataloggeren %1 blev lukket før den automatiske gemning: intet af dens registrering blev gemt.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Oversigten over, hvem der skrev hver fil, %1, kan ikke læses eller skrives. Indtil den kan, hører en fil kun til en registrering, hvor denne session skrev den til registreringen, eller filen selv viser det; enhver anden fil bevares, og registreringens filer får et nummereret navn ved siden af.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Intet fra dataloggeren %1 blev gemt: denne hjemmesti findes ikke: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Indtast ny adgangskode igen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Denne datalogger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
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
        <translation>ML</translation>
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
        <translation>MH</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tid/dato (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Antal aflæsninger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmer)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Oversigt / statistik         Fil oprettet:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int. temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. turvarighed:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>MH:</translation>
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
        <translation>ML:</translation>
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
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Uden for spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for spec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Lcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Denne q7Lcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er kalibreret i Quorvs kalibreringskammer.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nøjagtighedserklæring: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Enhed:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorens serienr.:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maksimal fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimal fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gennemsnitlig fugtighed:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int. temp.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Denne q7Lcd har en nøjagtighed på ±2.0%RH fra 0%RH til 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Denne q7Lcd med en nøjagtighed på +/-0.2°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er kalibreret i Quorvs kalibreringskammer.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Lcd har en nøjagtighed på ±0.2°C fra -40°C til +80°C og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Denne q7Lcd har en nøjagtighed på ±0.3°C fra -40°C til +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Denne q7Lcd har en nøjagtighed på ±0.3°C fra -40°C til +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Flergangs høj temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int. temp./fugt.</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Denne q7Mu med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er kalibreret i Quorvs kalibreringskammer.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7HT med en nøjagtighed på +/-0.2°C fra -40°C til +125°C (-40°F til +257°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne q7MuH med en typ. nøjagtighed for relativ fugtighed på 1.8 %RH fra 0 til 100%RH, reaktionstid (T63%) 4s og en opløsning på 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Mu med en typ. temperaturnøjagtighed på +/-0.2°C fra -40°C til +80°C (-40°F til +176°F), reaktionstid (T63%) 2s og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Mu med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangs smart datalogger</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Denne uDek med en nøjagtighed på +/-0.5°C ved -40°C til -10°C, +/-0.3°C ved -10°C til 80°C (+/-0.9°F ved -40°F til 14°F, +/-0.6°F ved 14°F til 176°F) og en opløsning på 0.01°C (°F) er temperaturkalibreret i Caldrino Recorders&apos; kalibreringskammer.</translation>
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
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Denne q7Lcd med en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F) er testet i Quorvs klimakammer.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quorv protokol for varmebehandling mod virus    Fil oprettet:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport                 Fil oprettet:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Lcd har en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q7Mu har en nøjagtighed på +/-0.3°C fra -40°C til +80°C (+/-0.6°F fra -40°F til +176°F) og en opløsning på 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne q7Lcd med en typ. nøjagtighed for relativ fugtighed på 1.8 %RH fra 0 til 100%RH, reaktionstid (T63%) 4s og en opløsning på 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Cyklusstart:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Cyklusslut:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Cyklusvarighed:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Antal dataloggere:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Højeste:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Laveste:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Høje &amp; lave punkter</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Varme &amp; kolde punkter</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Denne rapport er lavet ud fra følgende rådata:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Antal målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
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
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ekstern:</translation>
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
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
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
        <translation>Registreringen fra %1 er beskadiget: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Nogle aflæsninger fra %1 mangler.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Se noterne på side %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>INGEN AFLÆSNING</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Ekstern temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgivelsestemperatur (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>billedet kunne ikke kodes</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Gns.:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>FEJL: Adgang nægtet: Produktion</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Vent på stregkodens serienr.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Færdig...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Log: FEJL</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>dataloggerens PDF kan ikke læses</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>grafen kan ikke skrives</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Læs sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Denne datalogger er ikke konfigureret !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatur FEJL = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Fugtighed FEJL = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Dataloggerens dato og tid=%1
er forkert: %2 s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kontrollér version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kontrollér version: FEJL</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fejl i dataloggertype. Skabelon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Indlæs skabelon: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Hent kalibreringsjusteringer fra serveren</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEJL: Kalibreringsfil ikke fundet...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfigurér datalogger</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dobbelttjek...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Sluk datalogger</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Hjemmesti</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Sæt filnavn efter skilletegnet &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de fleste steder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på det angivne sted:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-skilletegn:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-aktiveringsenergi (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Startknap-forsinkelse (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Automatisk opgradering fra</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Når en datalogger findes</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Vælg fane</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Føj dato og tid til filnavnet.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Gem QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Genindlæs automatisk</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip ved knap</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip ved alarm</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbelttjek</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Meget høj alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Høj alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Lav alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Meget lav alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom til skærmen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datavalg:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Tilføj specifikationer</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Tilføj alarmer</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Tilføj statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Tilføj data</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Ingen farver</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synk. efter dato og tid</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synk. fra første måling</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF farve / bredde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-områder</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Hent område fra grafen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X slut</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-valg.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Føj data til PDF&apos;en, som dette program laver</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Tilføj MKT i rapport for flere dataloggere</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / ekst. T=rå</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Tving LCD tændt</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Kalibrering før justering (gem kalibreringsfil i xRV-stien)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Sti til bruger- / admin-indstillinger</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokal maskine</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Fjernsti</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse på kalibreringscertifikat-server</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>FTP-brugernavn til kalibreringscertifikater</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>FTP-adgangskode til kalibreringscertifikater</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Redigér profiler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Skabelonfil:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportér alle</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importér alle</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på det angivne sted: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringssti</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Sti til bruger / admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmesti</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Genstart venligst programmet.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>Aktiveringsenergien skal være et positivt tal (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>skabelonfilen mangler eller er ikke en datafil fra en datalogger</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Gem profiler</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Åbn profiler</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Profilerne kunne ikke gemmes: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Profilfilen kunne ikke åbnes: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Denne fil indeholder ingen profiler: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Nogle importerede profiler kan ikke bruges, som de er:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Importér dem alligevel?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>identifikatoren er længere end %1 byte og afkortes til &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-filer (*.json);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>Intern T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Ekstern T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Intern RF%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Intern lux</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> Ekst. T.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> Omg. T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Omgivelses-T.</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> Int. T.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Meget høj alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Meget høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Meget høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Meget høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Høj alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Lav alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Meget lav alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Meget lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Meget lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Meget lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmer)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Justeret kalibrering:</translation>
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
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Fugt.-enhed:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-enhed:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lysområde:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Antal målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tid inden for specifikationer:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Hentet:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorens serienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Kilometertæller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>Maks.T.%1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>Min.T.%1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>Gns.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Maks.F.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.F.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Gns.F.%1</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Billede:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Skabelon:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Skabelon #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Ingen data...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>En adgangskode har mindst 8 tegn, heraf et ciffer og et stort bogstav. Den skal være forskellig fra brugernavnet og fra den nuværende og den forrige adgangskode.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Ny adgangskode til brugeradministration.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Ny adgangskode til brugeradministration.
Vælg administratorens adgangskode.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Indtast den samme nye adgangskode to gange.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>Den gamle adgangskode er forkert.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Brugeradministration: log ind</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Ny oRik-fil...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>kommandofilen %1 kunne ikke skrives</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>dataloggerens drev har ingen mappe %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture til rådighed.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture til rådighed.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Dataloggerens indhold for temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Dataloggerens indhold for fugtighed:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: dens registrering ville starte efter år 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>dens registrering ville starte efter år 2099</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture til rådighed.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Dataloggerens indhold for temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Dataloggerens indhold for omgivelse:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Dataloggerens indhold for fugtighed:</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(maks. %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>Der er ingen producentnøgle til firmware installeret: images fra serveren afvises.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>Firmwaremanifestets signatur er ikke producentens.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Der er ikke opsat nogen server fra producenten.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Firmwarelisten kunne ikke hentes.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Serveren angav intet firmware-image til denne datalogger: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Firmwaremanifestet kunne ikke hentes.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Firmwaremanifestets signatur kunne ikke hentes.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Firmware-imaget kunne ikke hentes: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>Firmware-imaget er ikke det, producenten har signeret: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Ingen mappe til downloadet firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Firmware-imaget kunne ikke gemmes: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Fejlformet eller afkortet HEX-post: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Kontrolsumfejl i HEX-post: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>HEX-filen har ingen slutpost.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>Imaget har %1 byte; et %2-image har %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>Imagets kontrolsum er forkert.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>Imaget er ikke til denne familie af dataloggere (kode %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Firmware %1 kører ikke på denne generation af dataloggere.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Firmwarefilen kan ikke læses: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Filen er for stor til et firmware-image.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Kommandoen kunne ikke skrives: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Firmwaren kunne ikke skrives: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Dataloggerens datafil er ikke en &quot;.QRV&quot;-fil: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Ikke en &quot;.hex&quot;-fil: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Imaget kunne ikke skrives: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>En HEX-fil skal konverteres før overførslen.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Installationsfilen %1 findes, men denne konto kan ikke læse hele filen: %2.

Programmet starter ikke uden den. Den, der installerede programmet, kan rette filen eller dens rettigheder.</translation>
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
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Int. lys</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Ekst. temp.</translation>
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
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Meget høj</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Meget lav</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Manuel nulstilling af alarmer</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiv</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatisk starttid</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatisk stoptid</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manuel start med forsinkelse</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Automatisk start ved temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED efter behov</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altid tændt</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart mulig</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Registreringsvarighed</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Løkke</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT aktiv</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Forskydning fugt.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Forskydning temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Opdatér kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Antal nulstillinger</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tilføj / redigér tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Revurdering</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Gem og opdatér data</translation>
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
        <translation>Anvend på alle</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Revurdér</translation>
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
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>fejlfinding</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>Opret ny q7Lcd-fil</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Gem tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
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
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmér datalogger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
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
        <translation>Opret ny q7-fil</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Sæt alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Sæt alle første kalibreringer</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Produktionsfane</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batcheksport til Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batcheksport til tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batcheksport til PDF</translation>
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
        <translation>Sikkerhedskopi af bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gendan bruger / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Sæt alle før justering</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Nulstil alle før justering</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Sæt alle efter justering</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Nulstil alle efter justering</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Kontrollerer datalogger: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Autostart-tidspunktet er passeret.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Autostop-tidspunktet er passeret.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Kun en tilsluttet datalogger kan konfigureres: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfigurér datalogger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, datalogger: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Kontrol mislykkedes, datalogger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl venligst dataloggeren: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startvalg, der kan indtræffe efter den automatiske stoptid, som afslutter registreringen.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmesti findes ikke: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Den valgte skabelon passer ikke til den aktuelle enhed: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Ingen dokumentserver er angivet for denne installation.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>Revisionssporet kan ikke skrives, så dette blev ikke udført: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Adgang nægtet: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktiv just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, sæt &amp; konfigurér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Antal punkter:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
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
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Opslagstabel for kammer</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Række:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenceplacering</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Forskydning</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Tilslut dataloggeren igen for at opdatere dataene.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Sæt dataloggeren i admin-tilstand.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Sæt dataloggeren i brugertilstand.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Fugt.-sti:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-sti:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Endelig sti:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Denne kalibreringsfil kan ikke læses eller er beskadiget: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Overfør kalibrering til dataloggeren: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Fjern kalibrering fra dataloggeren: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Den nye kalibreringskoefficient overføres til dataloggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>Mappen til kalibreringsfiler findes ikke: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Dette ID kan ikke navngive en fil: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Kalibreringsfilen kunne ikke skrives: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometertæller</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Indtast</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Ingen forespørgsel</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heriblandt mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent data</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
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
        <source>Pass. expires (days):</source>
        <translation>Adgangskode udløber (dage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionssporet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tid før automatisk logud (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionssti</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop datalogger</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Gem QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem dataloggerens PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. antal målinger</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kontrollér antal nulstillinger</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (min/maks, T/F)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og tid &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Sluk dataloggeren</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra serveren</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Forøg beskr. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-position</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbelttjek</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfigurér dataloggeren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Start kalibreringsprocessen</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synk. reference- og dataloggerkurver</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synk.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Første kalibrering</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Før justering</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Efter justering</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>xRV-sti:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.-fil:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F-ref.-fil:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-sti:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Antal punkter:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagtighed +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Fugt. Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beregn</translation>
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
        <translation>Synk. tid</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kontrollér opgradering</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklæring for batch</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Erklæring fra QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Varmerapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Læs CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Opdatér QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synk. RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Kammerets opslagstabeller ikke indlæst: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Ikke et gyldigt tal: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Ikke et gyldigt antal punkter: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Sti til dataloggerens kalibrering</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-sti til kalibreringsrapport</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Rapportens kriterier er ikke gyldige tal.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Resultater skrevet: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Ingen datalogger er åben.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Kalibreringsfilen blev ikke skrevet i %1 for %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certifikat skrevet: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>dens navn fører uden for hjemmestien</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>registreringen har ingen datafil at eksportere ved siden af; gem den først</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Disse filer blev ikke skrevet:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Disse filer blev ikke åbnet:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>ikke en datafil (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>dette er en mappe</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>filen er beskadiget eller afkortet</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>ikke en datafil fra en kendt datalogger</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan ikke læses</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Gemt under dataloggerens serienummer; en anden dataloggers beskrivelse navngiver den samme fil:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Filen blev ikke gemt: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>Listen over dataloggere ændrede sig imens; intet blev gemt.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Intet blev gemt: navnet skal ende på .qrv, .txt, .csv eller .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>der kan ikke skrives en turrapport for denne datalogger</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>denne bruger må ikke gemme filer</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Gemt før konfiguration:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>De %1 målinger fra dataloggeren %2 kunne ikke gemmes (%3). Konfiguration sletter dem. Konfigurér alligevel?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>ingen graf er tegnet</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiér graf til udklipsholderen.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Ikke gemt (intet datafilformat for denne datalogger): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Ikke gemt (tilsluttet datalogger, brug Gem som): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Ikke gemt (endnu ingen datafil, brug Gem som): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Ikke gemt (adgang nægtet): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Gemning mislykkedes: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>ikke en hukommelsesdump fra en datalogger</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>ingen ret til at gemme filer</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Denne fil findes allerede. Erstat den?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>datafilen ved siden af blev bevaret</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>intet filnavn</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Ingen produktionstest fundet for %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Sti til temperaturdatalogger</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Sti til fugtighedsdatalogger</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Sti til endelig fletning</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Forskellige dataloggere: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 temperaturmålinger uden fugtighedsmåling udeladt: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Tekstfiler fra forskellige dataloggere, ikke flettet: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Flettet: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmesti</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Vist i sin helhed, ingen datafil at læse igen: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Antallet af målinger skal være et helt tal over 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>Hukommelsen rummer højst %1 målinger.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>Starttiden skal være en dato og tid som dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>rapporten kunne ikke skrives</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Hent kalibreringsdatoer: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Serverens kalibreringsfil kan ikke læses: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Klar: Tilslut en %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Klar: Tilslut en datalogger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vælg en skabelon</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>For mange forkerte adgangskoder. Prøv igen om %1 sekunder.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>Mappen til brugeradministration kan ikke nås.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Brugerfilen kan ikke læses.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Brugerfilen mangler, men mappen indeholder et revisionsspor.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Brugerfilen blev ændret uden for programmet.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>ADVARSEL: dette revisionsspor blev ændret uden for programmet, fra post %1 og frem.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>Revisionssporet kan ikke skrives, så ingen kan logge ind.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Ingen kan logge ind, før den kan læses igen eller gendannes fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Gendan...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationssti til sikkerhedskopi</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Gendannelsessti</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dette brugernavn er optaget: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Dette medarbejder-ID er optaget: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Send de senest skrevne certifikater til certifikatserveren</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Der er ikke skrevet noget certifikat at uploade.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Der er ikke angivet nogen certifikatserver i indstillingerne.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>En upload er i gang.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Upload kalibreringscertifikat:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certifikater uploadet.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>FTP-fejl: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Adgangskode til certifikatserverens konto %1:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>alarmgrænsen %1 (%2) skal ligge over alarmgrænsen %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>alarmgrænsen %1 (%2) ligger uden for sensorens område</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Der blev ikke skrevet noget til dataloggeren.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Der kan ikke oprettes en midlertidig fil til dataloggerens PDF.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 af højst %2 tegn</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Slå brugeradministration fra...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Intet blev skrevet til dataloggeren: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>De %1 målinger fra dataloggeren %2 er gemt i %3. Konfigurering sletter dem fra dataloggeren. Konfigurér nu?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Tilladt område: %1 til %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>ADVARSEL: revisionssporet eller brugerfilen bestod ikke kontrollen:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>Revisionssporet eller brugerfilen bestod ikke kontrollen. Kun en administrator kan logge ind, indtil mappen er gendannet eller skaden er kvitteret.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Forkert brugernavn eller adgangskode</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>Revisionssporet eller brugerfilen bestod ikke kontrollen:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Gendan mappen fra en sikkerhedskopi, eller kvittér for skaden: kvitteringen skrives i revisionssporet, og mappen tages derefter, som den er.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Kvittér</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Slå brugeradministration fra? Fra næste start logger ingen ind, og intet skrives i revisionssporet.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>Brugeradministration forbliver slået til: brugerfilen kan ikke skrives.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>Brugeradministration er slået fra fra næste start.
Genstart programmet...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Stoppet, klar til genstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Startforsinkelse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (fil)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Ændringerne på fanen »Konfigurér« blev bevaret for %1; de når dataloggeren, når den konfigureres.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Markér en starttilstand (%1, %2 eller %3) for at konfigurere dataloggeren.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Datalogger tilsluttet på %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Ny fil, endnu ikke gemt</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Fil %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>Installationen gennemtvinger brugeradministration, men angiver ingen mappe til brugeradministrationen (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>Brugeradministrationens mappe indeholder ingen brugerfil, og installationen tillader ingen første start der (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>Brugeradministration er slået til, men denne installation har ingen integritetsnøgle, så ingen kan logge ind.

Sæt installationsværdien &quot;userAdminKey&quot; i /etc/xdg/Quorv/QuorvManagerInstall.conf til en tilfældig værdi på mindst %1 byte, for eksempel uddata fra &quot;openssl rand -hex 32&quot;, den samme på alle arbejdsstationer, der deler brugeradministrationens mappe.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Administratorlogon til gendannelsen</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Kun en administrator af sikkerhedskopien kan gendanne den: forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Vis signaturforklaringer</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Kopiér graf</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Angiv rapportens start</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Angiv rapportens slut</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Sæt grafens område til temperatur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Sæt grafens område til fugtigheds-PDF</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Revurdering: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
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
        <translation>Sikkerhedskopi udført.
%1
Lykkedes</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopiering mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Gendannelse mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Gendannelse udført.
%1
Lykkedes
Genstart programmet...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (deaktiveret)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Gendannelsestilstand lod registreringen være, som den var: gemt sådan ville den ikke kunne åbnes igen (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Gendannelse talte %1 målinger. De sidste to ord af dataene tælles aldrig med, så en afkortet fil mister sine sidste målinger.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Gendannelse talte %1 målinger: måling %2 er slettet hukommelse, så optællingen slutter før den.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Gendannelse talte %1 målinger: måling %2 indeholder et ord, der aldrig er blevet skrevet, så optællingen slutter før den.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Gendannelse talte %1 målinger, hvor dataloggeren angiver, at dens målinger slutter: ordene efter dem er dens konfiguration, som den optager hen over.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Gendannelse talte %1 målinger op til slettet hukommelse, men denne datalogger optager hen over sin konfiguration og intet gemt antal viser, hvor dens målinger slutter: de sidste af dem kan være ord fra dens konfiguration. Indtast antallet af målinger, den har optaget.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>Denne computers ur viser %1, men revisionssporet indeholder et senere tidspunkt, %2. Konti bedømmes efter det senere tidspunkt, hvor denne konto er udløbet, indtil en administrator logger ind og bekræfter det rigtige tidspunkt.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>Revisionssporet indeholder et tidspunkt, der er senere end denne computers ur: %1, mens uret viser %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Hvis denne computers ur går rigtigt, så bekræft det: bekræftelsen skrives i revisionssporet, og udløbs- og adgangskodedatoer bedømmes fremover efter dette ur.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Bekræft tidspunktet</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>den eksisterende fil indeholder en anden registrering og blev beholdt</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>Dataloggeren kan ikke gemme tegnene %1 i sin adgangskode: adgangskoden blev ikke ændret.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Filen %1 findes allerede. Den indeholder en anden registrering, hverken denne eller en tidligere del af den, eller ingen, der kan læses. Erstat den?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>Dataloggeren kan ikke gemme tegnene %1; de er udeladt.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Gendannelsestilstand lod starttiden stå tom: med den aktuelle dato og tid som starttid ville registreringen ikke kunne åbnes igen (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>INGEN AFLÆSNING</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>den ville ligge på en dataloggers drev</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Ikke gemt (datafil på en dataloggers drev, brug Gem som i %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Vælg de dataloggere, rapporten omfatter.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Rapporten for flere dataloggere omfatter kun q7LcdMu-dataloggere, og %1 er ikke en. Vælg kun q7LcdMu-dataloggere.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>den indeholder mere end de %1 byte, en fil af denne art kan indeholde</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>dens enhedsnavn er ikke navnet på en dataloggermodel</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>dens måleinterval på %1 s er længere end 100 dage</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>den tæller %1 målinger i en hukommelse på %2, filen indeholder %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>den tæller %1 målinger (%2 ord) i en hukommelse på %3 ord, filen indeholder %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>den indeholder %1 målinger uden måleinterval</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>dens første måling har ingen gyldig dato</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>dens målinger ville gå ud over år 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>filen indeholder %1 byte, færre end dens konfiguration på %2 byte</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>den tæller %1 målinger, filen indeholder %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>dens typebyte %1 tilhører en anden dataloggerfamilie, ikke %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>Registreringen fra %1 er beskadiget: %2. Kun de målinger, den indeholder, vises; Datalogger &gt; Gendannelsestilstand kan reparere den.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 indeholder ingen måling.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Der mangler aflæsninger fra %1: nogle målinger har ingen aflæsning af en kanal. De manglende aflæsninger indgår ikke i nogen værdi og vises som huller og tomme celler.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 registrerede ingen aflæsning af den interne temperatur.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 registrerede ingen aflæsning af den eksterne temperatur.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 registrerede ingen aflæsning af omgivelsestemperaturen.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 registrerede ingen aflæsning af fugtigheden.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 registrerede ingen aflæsning af lyset.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 registrerede ingen aflæsning af temperaturen.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Formatet af målingerne fra %1 er ukendt, så deres værdier vises ikke.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>intet i filen viser, om den er loggerens egen fil eller en afkortet kopi, så dens målinger fra måling %1 står måske ikke ved deres tider</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>dumpen kan ikke læses</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>dataloggerens datafil kunne ikke læses tilbage</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>den tilbagelæste konfiguration afviger fra den skrevne</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>den tilbagelæste konfiguration afviger i: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>dataloggerens PDF afviger fra den skrevne</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>dataloggerens ur svarede ikke eller går 3 s eller mere forkert</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>startforsinkelse</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>stopforsinkelse</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>starttid</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>stoptid</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>alarmgrænser</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>alarmforsinkelser</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>aktiverede alarmer</translation>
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
        <translation>beskrivelse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>adgangskode</translation>
    </message>
</context>
</TS>
