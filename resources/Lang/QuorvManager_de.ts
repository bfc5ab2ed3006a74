<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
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
    <name>CUserAdmin</name>
    <message>
        <source>%1 - User: %2
</source>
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
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
