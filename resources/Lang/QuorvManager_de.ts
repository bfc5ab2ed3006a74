<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>in %1 konnte keine Kopie der Datei geschrieben werden</translation>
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
&lt;p&gt;1.26.02 - 14.12.2026: erste Version für Debian: q7Lcd-Logger werden als USB-Laufwerke erkannt, ausgelesen, konfiguriert und geprüft + eigener PDF-Bericht des Loggers + Einstellungen mit Grafik-Themen, Optionen für automatisches Speichern und Konfigurationsprofilen + Vorlage laden + Benutzerverwaltung mit Audit-Trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Entwickelt vom Quorv-Softwareteam</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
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
        <translation>Loggerfehler (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Loggerfehler (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Trendfehler (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Trendfehler (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fehler nach Justierung (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fehler nach Justierung (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend nach Justierung (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend nach Justierung (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Feuchte (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fehler (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fehler (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Die Referenzdatei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Keine Referenzwerte in: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 beschädigte Zeilen übersprungen in: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sollwert</translation>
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
        <translation>Abw.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>Das Bild fehlt oder ist kein JPEG-Bild: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Zertifikatsvorlage mit einer Schriftgröße außerhalb von 1 bis 300 Punkt: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Die Zertifikatsvorlage legt keine gültige Schriftgröße für die Tabellentitel fest.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>Der Zertifikatsordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>Der Logger hat keine Seriennummer, nach der sein Zertifikat benannt werden kann.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Keine Zertifikatsvorlage: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Vor Justierung</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Nach Justierung</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Anzeige T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referenz T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Anzeige Umg.T.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Anzeige rF</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referenz rF</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>Die PDF-Bibliothek hat das Zertifikat abgelehnt (Fehler 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Das Zertifikat konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Das Zertifikat wurde nicht geschrieben: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Akzeptanzkriterien</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Kalibrierbericht Auto: Gestoppt!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Automatischer Kalibrierschein-Ablauf wird gestartet...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Kein Logger ist geöffnet.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Logger auswählen:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Logger wurden während des Ablaufs geschlossen.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Vor Justierung setzen:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Die Kalibrierung von %1 konnte nicht vom Server geholt werden.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Keine Kalibrierantwort vom Server für %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Nach Justierung setzen:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Justierung setzen:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Ergebnisse prüfen:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Ein Plateau von %1 liegt außerhalb seiner Grenze oder wurde nicht angepasst.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Kalibrierschein erstellen:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Kalibrierbericht Auto: FEHLER...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Kalibrierbericht Auto: fertig...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>Die Aufzeichnung des Loggers überschneidet sich nicht mit der des Referenzgeräts.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Eine Anpassung braucht mindestens drei ausgewählte Plateaus, auf denen der Logger stabil war.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Die Seriennummer ist kein Dateiname: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Die Ergebnisdatei kann nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Der Server hat die Anfrage an eine ungeschützte Adresse geleitet.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Der Server ist nicht erreichbar: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Der Server hat mit einem Fehler geantwortet: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>Die Antwort des Servers ist von unerwarteter Art: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Dieser Dateiname wird nicht akzeptiert: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Der Download kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Keine geschützte Adresse des Herstellerservers eingestellt.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>der Einstellungsspeicher konnte nicht geschrieben werden</translation>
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
        <translation>Loggertyp:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Neue Firmware-Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Neue Firmware-Version:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-Aktualisierung... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Firmware wird geholt...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-Aktualisierung vorbereiten</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Der Logger ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Zuerst die anderen Logger dieser Art abstecken.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Die Daten des Loggers konnten nicht gesichert werden: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware übertragen</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger neu starten</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Die Aktualisierungsanfrage konnte nicht auf den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware wird übertragen...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Der Uhrzeitbefehl konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger wird neu konfiguriert...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Die Sicherung konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Der Logger konnte nicht neu konfiguriert werden; seine Sicherung ist </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualisierung fertig...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Für das PDF des Loggers kann keine temporäre Datei angelegt werden; seine Sicherung ist </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Ein Hochladen läuft bereits.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>Die Adresse des Zertifikatsservers ist ungültig: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>Der Ordner des Zertifikatsservers ist ungültig: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Es gibt nichts hochzuladen.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Dieser Dateiname kann nicht an den Server gesendet werden: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Diese Datei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>Das Hochladen kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Das Hochladen von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>Das Hochladen kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Diese Seite zeigt die Webseite des Herstellers: Neuigkeiten, Software-Updates und Hilfe zu Ihren Loggern.

Für diese Installation ist keine Adresse eingestellt. Setzen Sie &quot;makerServerAddress&quot; (eine https-Adresse) in Quorv/QuorvManagerInstall.conf im Systemkonfigurationsordner (/etc/xdg), oder schreiben Sie eine https-Adresse in die Datei &quot;url.txt&quot; neben dem Programm.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Die Startseite kann nicht angezeigt werden: ihre Webansicht konnte nicht geladen werden.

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
        <translation>Bitte die richtige lokale Zeitzone wählen.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Zum Ändern der Zeitzone gehen Sie zu &quot;Einstellungen&quot;</translation>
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
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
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
        <translation>Alarme</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Datensätze</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stopp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-Optionen</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30s anzeigen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Feuchte abwechselnd</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Feuchte groß / Temp. klein</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-Bereiche</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / Min setzen</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger neu laden: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Dateien unter der Seriennummer des Loggers gespeichert, die Beschreibung eines anderen Loggers nennt dieselben Dateien:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Dateien wurden erfolgreich gespeichert:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>sein Name führt aus dem Basisverzeichnis heraus</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Diese Dateien der automatischen Speicherung wurden nicht geschrieben:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Kalibrierdaten können für diese Seriennummer nicht abgefragt werden: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Kalibrierdaten nicht empfangen: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Die Kalibrierdaten können für diese Seriennummer nicht gesendet werden: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Die Kalibrierdaten wurden nicht aktualisiert: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Diese Beschreibung kann nicht an den Server gesendet werden: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>Die Beschreibung des Zertifikats wurde nicht aktualisiert: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Beschreibung des Kalibrierscheins aktualisiert:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Daten des Kalibrierscheins aktualisiert:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Die Kalibrierdatei kann für diese Seriennummer nicht abgefragt werden: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server holen: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Kalibrierdatei nicht empfangen: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Die Kalibrierdatei des Servers gehört nicht zu diesem Logger: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Die Kalibrierdatei kam für einen Logger, der nicht mehr ausgewählt ist: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibrierdatei auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Für diese Installation ist kein Herstellerserver eingestellt.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Aktualisierungsinformationen auf dem Server nicht gefunden:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Diese Anwendung ist auf dem neuesten Stand: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Diese neue Version ist verfügbar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Möchten Sie diese Aktualisierung?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Das Aktualisierungsprogramm wurde gespeichert; installieren Sie es von dort: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>Die Aktualisierung ist fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Firmware-Liste nicht empfangen: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware nicht empfangen: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Dieser Dateiname kann nicht an den Server gesendet werden: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Diese Aufzeichnung hat keine Datendatei zum Speichern.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Kein Geheimnisdienst antwortet: Das Passwort des Zertifikatsservers wird nur für diese Sitzung behalten.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>Der Logger an %1 wird nicht gelesen: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Es ist kein Schlüssel des Herstellers installiert, daher kann das Upgrade-Programm nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Das Upgrade-Programm ist nicht das vom Hersteller signierte.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Die Datei des Temperaturlaufs kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Die Datei des Feuchtelaufs kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Die Datei des Temperaturlaufs ist kürzer als ihr Kopf: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Die Datei des Temperaturlaufs hat das ältere Format, das sich nicht zusammenführen lässt: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Die Datei des Temperaturlaufs zeichnet keine Feuchte auf: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>Der Zielordner existiert nicht: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Die zusammengeführte Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Die zusammenzuführenden Textdateien können nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>Der Logger %1 wurde vor seiner automatischen Speicherung geschlossen: von seiner Aufzeichnung wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Die Aufzeichnung, wer welche Datei geschrieben hat, %1, kann nicht gelesen oder geschrieben werden. Bis dahin gilt eine Datei nur dann als Datei einer Aufzeichnung, wenn diese Sitzung sie für diese Aufzeichnung geschrieben hat oder die Datei es selbst zeigt; jede andere Datei bleibt erhalten, und die Dateien der Aufzeichnung erhalten daneben einen nummerierten Namen.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Vom Logger %1 wurde nichts gespeichert: dieses Basisverzeichnis existiert nicht: %2</translation>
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
        <translation>TextLabel</translation>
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
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale Passwortlänge: 16 Zeichen</translation>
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
        <translation>Dieser Logger / diese Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>ÄUG</translation>
    </message>
    <message>
        <source>L</source>
        <translation>UG</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>OG</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>ÄOG</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Zeit/Datum (tt/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Messwerte</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmen)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Zusammenfassung / Statistik     Datei erstellt am:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Einweg Int.Temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software-Version:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transport-Nr.:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. Transportdauer:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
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
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Datensätze gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfiguriert von:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfiguriert am:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>ÄOG:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>OG:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>UG:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>ÄUG:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Zusammenhängend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Außerhalb Spez.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit innerhalb Spez.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittlere kinetische Temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt am:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet von:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt von:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Lcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Dieser q7Lcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Quorv kalibriert.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Genauigkeitserklärung: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar. Gerät:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Höchste Feuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Niedrigste Feuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Durchschnittliche Feuchte:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Feuchte %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Mehrweg Temp/Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Mehrweg Ext.Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Mehrweg Int.Temp.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Dieser q7Lcd hat eine Genauigkeit von ±2.0%RH von 0%RH bis 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Dieser q7Lcd mit einer Genauigkeit von +/-0.2°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Quorv kalibriert.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Lcd hat eine Genauigkeit von ±0.2°C von -40°C bis +80°C und eine Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Dieser q7Lcd hat eine Genauigkeit von ±0.3°C von -40°C bis +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Dieser q7Lcd hat eine Genauigkeit von ±0.3°C von -40°C bis +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Mehrweg Hochtemp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Mehrweg Int.Temp/Feuchte</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Dieser q7Mu mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Quorv kalibriert.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7HT mit einer Genauigkeit von +/-0.2°C von -40°C bis +125°C (-40°F bis +257°F) und einer Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser q7MuH mit einer typ. Genauigkeit der relativen Feuchte von 1.8 %RH von 0 bis 100%RH, Ansprechzeit (T63%) 4s und einer Auflösung von 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Mu mit einer typ. Temperaturgenauigkeit von +/-0.2°C von -40°C bis +80°C (-40°F bis +176°F), Ansprechzeit (T63%) 2s und einer Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Mu mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistik</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Mehrweg Smart Logger</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Dieser uDek mit einer Genauigkeit von +/-0.5°C bei -40°C bis -10°C, +/-0.3°C bei -10°C bis 80°C (+/-0.9°F bei -40°F bis 14°F, +/-0.6°F bei 14°F bis 176°F) und einer Auflösung von 0.01°C (°F) wurde in der Kalibrierkammer von Caldrino Recorders für Temperatur kalibriert.</translation>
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
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Dieser q7Lcd mit einer Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und einer Auflösung von 0.01°C (°F) wurde in der Klimakammer von Quorv geprüft.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quorv Protokoll Virus-Wärmebehandlung    Datei erstellt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Qualitätsbericht              Datei erstellt am:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Lcd hat eine Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und eine Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Datei erstellt von:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q7Mu hat eine Genauigkeit von +/-0.3°C von -40°C bis +80°C (+/-0.6°F von -40°F bis +176°F) und eine Auflösung von 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser q7Lcd mit einer typ. Genauigkeit der relativen Feuchte von 1.8 %RH von 0 bis 100%RH, Ansprechzeit (T63%) 4s und einer Auflösung von 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Zyklusbeginn:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Zyklusende:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Zyklusdauer:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Logger:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Höchster:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Niedrigster:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoch- &amp; Tiefpunkte</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Heiß- &amp; Kaltpunkte</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dieser Bericht wurde aus folgenden Rohdaten erstellt:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Datensätze erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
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
        <translation>%1 bis %2</translation>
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
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>Die Aufzeichnung von %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Einige Messwerte von %1 fehlen.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Siehe die Notizen auf Seite %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>KEIN MESSWERT</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internes Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Umgebungstemperatur (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>FEHLER: Zugriff verweigert: Produktion</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Warten auf Barcode-Seriennr.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Protokoll: FEHLER</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>das PDF des Loggers kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>die Grafik kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lesen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Dieser Logger ist nicht konfiguriert !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatur-FEHLER = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Feuchte-FEHLER = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum und Uhrzeit des Loggers=%1
ist falsch: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Version prüfen: FEHLER</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fehler Loggertyp. Vorlage=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Vorlage laden: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibrier-Justierwerte vom Server holen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEHLER: Kalibrierdatei nicht gefunden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibrierdaten holen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppelprüfung...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basisverzeichnis</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Unterordner erstellen nach:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmtt)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Dateiname nach Trennzeichen &apos;|&apos; setzen</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - die meisten Orte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuelle Uhrzeit am angegebenen Ort:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-Trennzeichen:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-Dezimalzeichen:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-Aktivierungsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Verzögerung Starttaste (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ton aktivieren</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. Aktualisierung aus</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bei Logger-Erkennung</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Registerkarte wählen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum und Uhrzeit zum Dateinamen hinzufügen.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Autom. neu laden</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farbe / Breite / Themen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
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
        <translation>Alarm: Äußere Obergrenze</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm: Obergrenze</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm: Untergrenze</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm: Äußere Untergrenze</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom an Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Seriennummer (Multi-Link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil Linien</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil gefüllt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datenoptionen:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Spezifikationen hinzufügen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarme hinzufügen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik hinzufügen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Daten hinzufügen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Farben aus</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-Link-Sync. nach Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-Link-Sync. ab erstem Datensatz</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Farbe / Breite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-Bereiche</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereich aus Grafik übernehmen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X Ende</translation>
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
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-Optionen.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Daten in das von dieser Anwendung erzeugte PDF aufnehmen</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT im Mehrfachauswahl-Bericht hinzufügen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF nach Erstellung öffnen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rohdatenmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=Justiert / Ext. T=Roh</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD immer EIN erzwingen</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Kalibrierung vor Justierung (Kalibrierdatei im xRV-Pfad speichern)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pfad der Benutzer- / Admin-Einstellungen</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokaler Rechner</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse CalCert-Server</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-Benutzername</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-Passwort</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profile bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Vorlagendatei:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuelle Uhrzeit am angegebenen Ort: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibrierpfad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Benutzer- / Admin-Pfad</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basisverzeichnis</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Bitte die Anwendung neu starten.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>Die Aktivierungsenergie muss eine positive Zahl sein (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>die Vorlagendatei fehlt oder ist keine Logger-Datendatei</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profile öffnen</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Die Profile konnten nicht gespeichert werden: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Die Profildatei konnte nicht geöffnet werden: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Diese Datei enthält keine Profile: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Einige importierte Profile können nicht unverändert verwendet werden:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Trotzdem importieren?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>die Kennung ist länger als %1 Bytes und wird auf &quot;%2&quot; gekürzt</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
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
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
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
        <translation>Interne R.F.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Interne Lux</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> Ext. T.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> Umg. T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Umgebungs-T.</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> Int. T.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Äußere Obergrenze:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Äußere Obergrenze, zusammenhängende Verzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Äußere Obergrenze, Gesamtverzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Äußere Obergrenze, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Obergrenze:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Obergrenze, zusammenhängende Verzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Obergrenze, Gesamtverzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Obergrenze, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Untergrenze:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Untergrenze, zusammenhängende Verzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Untergrenze, Gesamtverzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Untergrenze, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Äußere Untergrenze:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Äußere Untergrenze, zusammenhängende Verzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Äußere Untergrenze, Gesamtverzögerung vor Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Äußere Untergrenze, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmen)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transport-Nr.:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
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
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Datensätze gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Justierte Kalibrierung:</translation>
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
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Feuchte-Einheit:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-Einheit:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereich:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Datensätze erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet von:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt von:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Zeit innerhalb der Spezifikationen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt am:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Heruntergeladen am:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Kilometerzähler:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Zusammenfassung / Statistik</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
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
        <translation>Mittl.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Max.F.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.F.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Mittl.F.%1</translation>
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
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Vorlage #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Keine Daten...</translation>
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
        <translation>Ein Passwort hat mindestens 8 Zeichen, darunter eine Ziffer und einen Großbuchstaben. Es muss sich vom Benutzernamen sowie vom aktuellen und vom vorherigen Passwort unterscheiden.</translation>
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
        <translation>Benutzerverwaltung neues Passwort.
Altes Passwort und zweimal das neue eingeben.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Benutzerverwaltung neues Passwort.
Passwort des Administrators wählen.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Das gleiche neue Passwort zweimal eingeben.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>Das alte Passwort ist nicht richtig.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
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
        <translation>Benutzerverwaltung Anmeldung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Neue oRik-Datei...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>die Befehlsdatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>das Laufwerk des Loggers hat keinen Ordner %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Kein Transport mehr verfügbar.</translation>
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
        <translation>Kein Transport mehr verfügbar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhalt des Loggers für Temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhalt des Loggers für Feuchte:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: Seine Aufzeichnung würde nach dem Jahr 2099 beginnen.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>seine Aufzeichnung würde nach dem Jahr 2099 beginnen</translation>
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
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Kein Transport mehr verfügbar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhalt des Loggers für Temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Inhalt des Loggers für Umgebung:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhalt des Loggers für Feuchte:</translation>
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
        <translation>Kein Firmware-Schlüssel des Herstellers installiert: Images vom Server werden abgelehnt.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>Die Signatur des Firmware-Manifests stammt nicht vom Hersteller.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Kein Server des Herstellers eingerichtet.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Die Firmware-Liste konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Der Server nannte kein Firmware-Image für diesen Logger: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Das Firmware-Manifest konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Die Signatur des Firmware-Manifests konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Das Firmware-Image konnte nicht abgerufen werden: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>Das Firmware-Image ist nicht das vom Hersteller signierte: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Kein Ordner für heruntergeladene Firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Das Firmware-Image konnte nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Fehlerhafter oder abgeschnittener HEX-Datensatz: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Prüfsummenfehler im HEX-Datensatz: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Die HEX-Datei hat keinen Endedatensatz.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>Das Image hat %1 Byte; ein %2-Image hat %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>Die Prüfsumme des Images ist falsch.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>Das Image ist nicht für diese Loggerfamilie (Kennung %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Firmware %1 läuft nicht auf dieser Loggergeneration.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Die Firmware-Datei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Die Datei ist zu groß für ein Firmware-Image.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Der Befehl konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Die Firmware konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Die Datendatei des Loggers ist keine &quot;.QRV&quot;-Datei: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Keine &quot;.hex&quot;-Datei: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Das Image konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Eine HEX-Datei muss vor dem Hochladen umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Die Installationsdatei %1 ist vorhanden, aber dieses Konto kann sie nicht vollständig lesen: %2.

Ohne sie startet das Programm nicht. Wer das Programm installiert hat, kann die Datei oder ihre Rechte korrigieren.</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>Innentemp.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Innenfeuchte</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Innenlicht</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Außentemp.</translation>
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
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / Alarme</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Äußere Obergrenze</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Äußere Untergrenze</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Zusammenhängend</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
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
        <translation>mit Verzögerung</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarme manuell zurücksetzen</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopptaste aktiv</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. Startzeit</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. Stoppzeit</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manueller Start verzögert</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. Start bei Temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED auf Abruf</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD immer an</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manueller Neustart aktiv</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT aktiv</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset Feuchte</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktueller Transport</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. Transporte (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset Temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibrierdaten aktualisieren</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Resets</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Text hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Speichern und Daten aktualisieren</translation>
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
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Datenlogger / Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Neu bewerten</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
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
        <translation>Neue q7Lcd-Datei erstellen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel speichern</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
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
        <translation>Diese Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibrierdaten holen</translation>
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
        <translation>Neue q7-Datei erstellen</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle Kalibrier-Justierungen setzen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle Kalibrier-Justierungen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle Erstkalibrierungen setzen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle Erstkalibrierungen zurücksetzen</translation>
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
        <translation>Kalibrierung aus der Cloud holen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Registerkarte Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Stapel-Export Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Stapel-Export Text</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Stapel-Export PDF</translation>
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
        <translation>Benutzer / Admin sichern</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Benutzer / Admin wiederherstellen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle: vor Justierung setzen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle: vor Justierung zurücksetzen</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle: nach Justierung setzen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle: nach Justierung zurücksetzen</translation>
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
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger wird geprüft: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Die Autostart-Zeit ist vorbei.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Die Autostopp-Zeit ist vorbei.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Nur ein angeschlossener Logger kann konfiguriert werden: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger konfigurieren: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Prüfung fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Bereit, bitte Logger trennen: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Achtung: Sie haben Startoption(en) gewählt, die nach Erreichen der autom. Stoppzeit eintreten können, welche die Aufzeichnung beendet.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dieses Basisverzeichnis existiert nicht: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Die gewählte Vorlage passt nicht zum aktuellen Gerät: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Für diese Installation ist kein Dokumentenserver eingestellt.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>Der Audit-Trail kann nicht geschrieben werden, daher wurde dies nicht ausgeführt: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Zugriff verweigert: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktive Just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibrierpunkte (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Holen, Setzen &amp; Konfigurieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation># Punkte:</translation>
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
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Kammer-Nachschlagetabelle</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenzposition</translation>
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
        <translation>Logger neu anschließen, um die Daten zu aktualisieren.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Logger in den Admin-Modus setzen.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Logger in den Benutzermodus setzen.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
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
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Feuchte-Pfad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-Pfad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Endpfad:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibrierdateien öffnen</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Diese Kalibrierdatei kann nicht gelesen werden oder ist beschädigt: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibrierung in den Logger schreiben: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibrierung aus dem Logger löschen: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Neue Kalibrierkoeffizienten werden bei der nächsten Konfiguration in den Logger übertragen.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>Der Ordner für Kalibrierdateien existiert nicht: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Diese ID kann keine Datei benennen: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Die Kalibrierdatei konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transport-Nr.:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerzähler</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Keine Abfrage</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort sollte mindestens 6 Zeichen haben, davon mindestens 1 Ziffer und 1 Großbuchstabe.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mitarbeiter-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto läuft ab:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Passw. läuft ab (Tage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nach Ablauf des Passworts kann das Konto entsperrt werden durch:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Nachricht im Audit-Trail hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Zeit bis zur Abmeldung (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit-Trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Stapelproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionspfad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodeleser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF des Loggers speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmware-Version prüfen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. Anz. Datens.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># Resets prüfen</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lesen (Min/Max, T/F)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum und Uhrzeit prüfen &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibrierung vom Server holen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-Nr. erhöhen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-Position</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Kalibriervorgang starten</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referenz- und Loggerkurven synchronisieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Erstkalibrierung</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Vor Justierung</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>WV</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Nach Justierung</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>WH</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>xRV-Pfad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.Ref.Datei:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F.Ref.Datei:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-Pfad:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilität +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkte:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Genauigkeit +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Feuchte Tmin/tMax</translation>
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
        <translation>Zeitsync.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Aktualisierung prüfen</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Erklärung erstellen</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Aus Konfig. übernehmen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklärungen Stapel</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Erklärung aus QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklärung für Charge</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Wärmebericht</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV prüfen</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lesen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>QRV aktualisieren</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchronisieren</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server holen: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Kammer-Nachschlagetabellen nicht übernommen: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Keine gültige Zahl: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Keine gültige Anzahl Punkte: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referenz-Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Logger-Kalibrierpfad</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-Pfad Kalibrierbericht</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Die Kriterien des Berichts sind keine gültigen Zahlen.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Ergebnisse geschrieben: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Kein Logger ist geöffnet.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Die Kalibrierdatei wurde für %2 nicht in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Zertifikat geschrieben: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>sein Name führt aus dem Basisverzeichnis heraus</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>die Aufzeichnung hat keine Datendatei, neben die exportiert werden kann; zuerst speichern</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Diese Dateien wurden nicht geschrieben:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Diese Dateien wurden nicht geöffnet:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>keine Datendatei (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>dies ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>die Datei ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>keine Datendatei eines bekannten Loggers</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Unter der Seriennummer des Loggers gespeichert, die Beschreibung eines anderen Loggers nennt dieselbe Datei:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Die Datei wurde nicht gespeichert: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Textdateien (*.txt);;Excel-Dateien (*.csv);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Datei speichern unter...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>Die Loggerliste hat sich inzwischen geändert; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Nichts wurde gespeichert: der Name muss auf .qrv, .txt, .csv oder .pdf enden.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>für diesen Logger kann kein Transportbericht geschrieben werden</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>dieser Benutzer darf keine Dateien speichern</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Vor dem Konfigurieren gespeichert:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>Die %1 Messungen des Loggers %2 konnten nicht gespeichert werden (%3). Das Konfigurieren löscht sie. Trotzdem konfigurieren?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>keine Grafik gezeichnet</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafik in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Nicht gespeichert (kein Datendateiformat für diesen Logger): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Nicht gespeichert (angeschlossener Logger, Speichern unter verwenden): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Nicht gespeichert (noch keine Datendatei, Speichern unter verwenden): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Nicht gespeichert (Zugriff verweigert): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Speichern fehlgeschlagen: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>kein Speicherabbild eines Loggers</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>kein Recht, Dateien zu speichern</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Diese Datei existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>die Datendatei daneben wurde behalten</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Kein Produktionstest für %1 gefunden</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Pfad Temperaturlogger</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Pfad Feuchtelogger</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Pfad endgültige Zusammenführung</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Verschiedene Logger: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 Temperatur-Datensätze ohne Feuchte-Datensatz ausgelassen: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Textdateien verschiedener Logger, nicht zusammengeführt: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Zusammengeführt: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basisverzeichnis</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Vollständig angezeigt, keine Datendatei zum erneuten Lesen: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Die Anzahl der Datensätze muss eine ganze Zahl über 0 sein: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>Der Speicher fasst nicht mehr als %1 Datensätze.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>Die Startzeit muss ein Datum mit Uhrzeit als dd/MM/yyyy hh:mm:ss sein: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>der Bericht konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibrierdaten holen: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Die Kalibrierdatei des Servers kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Bereit: %1 anschließen...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Bereit: Logger anschließen...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>Der Ordner der Benutzerverwaltung ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Die Benutzerdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Die Benutzerdatei fehlt, aber der Ordner enthält einen Audit-Trail.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Die Benutzerdatei wurde außerhalb des Programms geändert.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>WARNUNG: dieser Audit-Trail wurde außerhalb des Programms geändert, ab Eintrag %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>Der Audit-Trail kann nicht geschrieben werden, daher kann sich niemand anmelden.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Benutzer: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Niemand kann sich anmelden, bis sie wieder gelesen werden kann oder aus einer Sicherung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Zielpfad der Sicherung</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pfad der Wiederherstellung</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Warnung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist vergeben: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Diese Mitarbeiter-ID ist vergeben: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Die zuletzt geschriebenen Zertifikate an den Zertifikatsserver senden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Es wurde kein Zertifikat zum Hochladen geschrieben.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>In den Einstellungen ist kein Zertifikatsserver eingetragen.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Ein Hochladen läuft bereits.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Kalibrierschein hochladen:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Zertifikate hochgeladen.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>FTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Passwort des Zertifikatsserver-Kontos %1:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>die Grenze „%1“ (%2) muss über der Grenze „%3“ (%4) liegen</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>die Grenze „%1“ (%2) liegt außerhalb des Sensorbereichs</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Es wurde nichts in den Logger geschrieben.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Für das PDF des Loggers kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 von höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Benutzerverwaltung ausschalten...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Nichts wurde in den Logger geschrieben: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>Die %1 Messungen des Loggers %2 sind in %3 gespeichert. Das Konfigurieren löscht sie aus dem Logger. Jetzt konfigurieren?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Zulässiger Bereich: %1 bis %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>WARNUNG: Der Audit-Trail oder die Benutzerdatei hat die Prüfung nicht bestanden:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>Der Audit-Trail oder die Benutzerdatei hat die Prüfung nicht bestanden. Nur ein Administrator kann sich anmelden, bis der Ordner wiederhergestellt oder der Schaden bestätigt ist.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Falscher Benutzername oder falsches Passwort</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>Der Audit-Trail oder die Benutzerdatei hat die Prüfung nicht bestanden:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Stellen Sie den Ordner aus einer Sicherung wieder her oder bestätigen Sie den Schaden: Die Bestätigung wird in den Audit-Trail geschrieben und der Ordner danach so genommen, wie er ist.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Benutzerverwaltung ausschalten? Ab dem nächsten Start meldet sich niemand mehr an und nichts wird mehr in den Audit-Trail geschrieben.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>Die Benutzerverwaltung bleibt eingeschaltet: Die Benutzerdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>Die Benutzerverwaltung ist ab dem nächsten Start ausgeschaltet.
Starten Sie die Anwendung neu...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestoppt, bereit zum Neustart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (Datei)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Die Änderungen im Reiter „Konfigurieren“ wurden für %1 behalten; sie gelangen in den Logger, wenn er konfiguriert wird.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Wählen Sie eine Startart (%1, %2 oder %3), um den Logger zu konfigurieren.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Logger angeschlossen an %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Neue Datei, noch nicht gespeichert</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>Die Installation schaltet die Benutzerverwaltung fest ein, nennt aber keinen Ordner der Benutzerverwaltung (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>Der Ordner der Benutzerverwaltung enthält keine Benutzerdatei, und die Installation erlaubt dort keinen ersten Start (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>Die Benutzerverwaltung ist eingeschaltet, aber diese Installation hat keinen Integritätsschlüssel, daher kann sich niemand anmelden.

Setzen Sie den Installationswert &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf auf einen Zufallswert von mindestens %1 Bytes, zum Beispiel die Ausgabe von &quot;openssl rand -hex 32&quot;, auf jedem Arbeitsplatz, der den Ordner der Benutzerverwaltung teilt, denselben.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Administratoranmeldung für die Wiederherstellung</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Nur ein Administrator der Sicherung kann sie wiederherstellen: falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafik kopieren</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Berichtsbeginn setzen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Berichtsende setzen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafikbereich auf Temperatur-PDF setzen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafikbereich auf Feuchte-PDF setzen</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Neubewertung: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Datensätze gesamt:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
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
        <translation>Sicherung erstellt.
%1
Erfolgreich</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sicherung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Wiederherstellung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Wiederherstellung abgeschlossen.
%1
Erfolgreich
Bitte das Programm neu starten...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (deaktiviert)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Der Wiederherstellungsmodus hat die Aufzeichnung unverändert gelassen: So gespeichert, könnte sie nicht wieder geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Die Wiederherstellung hat %1 Datensätze gezählt. Die letzten zwei Wörter der Daten werden nie mitgezählt, daher verliert eine abgeschnittene Datei ihre letzten Messungen.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Die Wiederherstellung hat %1 Datensätze gezählt: Datensatz %2 ist gelöschter Speicher, daher endet die Zählung davor.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Die Wiederherstellung hat %1 Datensätze gezählt: Datensatz %2 enthält ein Wort, das nie geschrieben wurde, daher endet die Zählung davor.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Die Wiederherstellung hat %1 Datensätze gezählt, wo der Logger das Ende seiner Messungen angibt: Die Wörter danach sind seine Konfiguration, über die er aufzeichnet.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Die Wiederherstellung hat %1 Datensätze bis zum gelöschten Speicher gezählt, aber dieser Logger zeichnet über seine Konfiguration auf und keine gespeicherte Anzahl zeigt, wo seine Messungen enden: Die letzten davon können Wörter seiner Konfiguration sein. Geben Sie die Anzahl der Datensätze ein, die er aufgezeichnet hat.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>Die Uhr dieses Rechners zeigt %1, aber der Audit-Trail enthält eine spätere Zeit, %2. Konten werden nach der späteren Zeit beurteilt, zu der dieses Konto abgelaufen ist, bis sich ein Administrator anmeldet und die richtige Uhrzeit bestätigt.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>Der Audit-Trail enthält eine spätere Zeit als die Uhr dieses Rechners: %1, während die Uhr %2 zeigt.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Wenn die Uhr dieses Rechners richtig geht, die Uhrzeit bestätigen: Die Bestätigung wird in den Audit-Trail geschrieben, und Ablauf- und Passwortdaten werden von da an nach dieser Uhr beurteilt.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Uhrzeit bestätigen</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>die dortige Datei enthält eine andere Aufzeichnung, die behalten wurde</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>Der Logger kann die Zeichen %1 in seinem Passwort nicht speichern: Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Die Datei %1 existiert bereits. Sie enthält eine andere Aufzeichnung, weder diese noch einen früheren Teil davon, oder keine lesbare. Ersetzen?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>Der Logger kann die Zeichen %1 nicht speichern; sie wurden weggelassen.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Der Wiederherstellungsmodus hat die Startzeit leer gelassen: Mit dem aktuellen Datum und der aktuellen Uhrzeit als Startzeit könnte die Aufzeichnung nicht wieder geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>KEIN MESSWERT</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>es läge auf dem Laufwerk eines Loggers</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Nicht gespeichert (Datendatei auf dem Laufwerk eines Loggers, Speichern unter in %1 verwenden): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Die Logger auswählen, die der Bericht umfasst.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Der Mehrlogger-Bericht umfasst nur q7LcdMu-Logger, und %1 ist keiner. Nur q7LcdMu-Logger auswählen.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>sie enthält mehr als die %1 Bytes, die eine Datei dieser Art haben kann</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>sein Gerätename ist nicht der Name eines Loggermodells</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>sein Messintervall von %1 s ist länger als 100 Tage</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>sie zählt %1 Messungen in einem Speicher von %2, die Datei enthält %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>sie zählt %1 Messungen (%2 Wörter) in einem Speicher von %3 Wörtern, die Datei enthält %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>sie enthält %1 Messungen ohne Messintervall</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>ihre erste Messung hat kein gültiges Datum</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>ihre Messungen würden über das Jahr 2099 hinausreichen</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>die Datei enthält %1 Bytes, weniger als ihre %2-Byte-Konfiguration</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>sie zählt %1 Messungen, die Datei enthält %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>ihr Typbyte %1 gehört zu einer anderen Loggerfamilie, nicht %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>Die Aufzeichnung von %1 ist beschädigt: %2. Nur die enthaltenen Messungen werden angezeigt; Logger &gt; Wiederherstellungsmodus kann sie reparieren.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 enthält keine Messung.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Messwerte von %1 fehlen: Einige Messungen enthalten keinen Messwert eines Kanals. Die fehlenden Messwerte fließen in keine Kennzahl ein und werden als Lücken und leere Zellen angezeigt.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 hat keinen Messwert der internen Temperatur aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 hat keinen Messwert der externen Temperatur aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 hat keinen Messwert der Umgebungstemperatur aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 hat keinen Messwert der Feuchte aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 hat keinen Messwert des Lichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 hat keinen Messwert der Temperatur aufgezeichnet.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Das Format der Datensätze von %1 ist unbekannt, daher werden ihre Werte nicht angezeigt.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>nichts in der Datei zeigt, ob sie die eigene Datei des Loggers oder eine gekürzte Kopie ist, daher stehen ihre Messungen ab Messung %1 womöglich nicht zu ihren Zeiten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>das Speicherabbild kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>die Datendatei des Loggers konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>die zurückgelesene Konfiguration weicht von der geschriebenen ab</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>die zurückgelesene Konfiguration weicht ab in: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>das PDF des Loggers weicht vom geschriebenen ab</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>die Uhr des Loggers hat nicht geantwortet oder geht 3 s oder mehr falsch</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>Stoppverzögerung</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>Alarmgrenzen</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>Alarmverzögerungen</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>aktivierte Alarme</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
</context>
</TS>
