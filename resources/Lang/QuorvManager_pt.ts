<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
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
        <source>Multiple:</source>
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
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 6 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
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
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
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
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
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
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
