<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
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
</context>
</TS>
