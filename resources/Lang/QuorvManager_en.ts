<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uDek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7Mu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7MuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new q7 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMuE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMuEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraSu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uDek11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uDek36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraMuTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraRTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeloraRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7MuV5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7MuHV5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q7LcdMuC RTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Def.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>no alarm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
