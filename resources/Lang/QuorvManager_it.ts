<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>non è stato possibile scrivere una copia del file in %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
&lt;p&gt;1.26.02 - 14/12/2026: prima versione per Debian: data logger q7Lcd rilevati come unità USB, letti, configurati e verificati + rapporto PDF proprio del logger + Preferenze con temi del grafico, opzioni di salvataggio automatico e profili di configurazione + Carica modello + amministrazione utenti con audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Sviluppato dal team software di Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Errore logger (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Errore logger (%%U.R.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Errore di tendenza (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Errore di tendenza (%%U.R.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Errore dopo la regolazione (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Errore dopo la regolazione (%%U.R.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendenza dopo la regolazione (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendenza dopo la regolazione (%%U.R.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Umidità (%%U.R.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Errore (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Errore (%%U.R.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Impossibile aprire il file di riferimento: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Nessun campione di riferimento in: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 righe danneggiate saltate in: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; Ora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pti.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>L&apos;immagine manca o non è un&apos;immagine JPEG: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Riga del modello di certificato con una dimensione del carattere fuori da 1 a 300 punti: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Il modello di certificato non imposta una dimensione del carattere valida per i titoli della tabella.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>La cartella dei certificati non esiste: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>Il logger non ha un numero di serie con cui nominare il suo certificato.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Nessun modello di certificato: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Prima della regolazione</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Dopo la regolazione</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Indicazione T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Riferimento T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Indicazione T.amb.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Indicazione UR</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Riferimento UR</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>La libreria PDF ha rifiutato il certificato (errore 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Impossibile creare il certificato.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Il certificato non è stato scritto: %1 (%2)</translation>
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
        <translation>Criteri di accettazione</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Rapporto di taratura auto: fermato!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Avvio del processo automatico del certificato di taratura...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Nessun logger è aperto.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Seleziona logger:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Alcuni logger sono stati chiusi durante l&apos;esecuzione.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Imposta prima della regolazione:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Impossibile recuperare dal server la taratura di %1.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Nessuna risposta di taratura dal server per %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Imposta dopo la regolazione:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Imposta regolazione:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Verifica risultati:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Un plateau di %1 è fuori dal suo limite o non è stato interpolato.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Crea certificato di taratura:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Rapporto di taratura auto: ERRORE...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Rapporto di taratura auto: completato...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>La registrazione del logger non si sovrappone a quella del riferimento.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Un&apos;interpolazione richiede almeno tre plateau selezionati in cui il logger era stabile.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Il numero di serie non è un nome di file valido: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Impossibile scrivere il file dei risultati: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Il server ha inviato la richiesta a un indirizzo non protetto.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Il server non è raggiungibile: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Il server ha risposto con un errore: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>La risposta del server è di un tipo inatteso: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Questo nome di file non è accettato: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Il download non può essere salvato: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Nessun indirizzo protetto del server del produttore è impostato.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>La risposta del server è troppo grande.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>non è stato possibile scrivere l&apos;archivio delle impostazioni</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo di logger:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuovo file firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nuova versione firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aggiornamento firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Recupero del firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attesa del riavvio del logger...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Prepara aggiornamento firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Il logger non è collegato.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Scollegare prima gli altri logger di questo tipo.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Impossibile salvare una copia dei dati del logger: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Trasferisci firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Riavvia logger</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Impossibile scrivere la richiesta di aggiornamento nel logger.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Trasferimento firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Impossibile scrivere il comando dell&apos;orologio.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Riconfigurazione del logger...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Impossibile leggere la copia di sicurezza: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Impossibile riconfigurare il logger; la sua copia di sicurezza è </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aggiornamento completato...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Non è possibile creare un file temporaneo per il PDF del logger; la sua copia di sicurezza è </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Un caricamento è già in corso.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>L&apos;indirizzo del server dei certificati non è valido: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>La cartella del server dei certificati non è valida: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Non c&apos;è niente da caricare.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Questo nome di file non può essere inviato al server: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Questo file non può essere letto: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>Impossibile avviare il caricamento.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Il caricamento di %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>Impossibile avviare il caricamento: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Questa pagina mostra il sito web del produttore: novità, aggiornamenti del software e aiuto per i vostri data logger.

Nessun indirizzo è impostato per questa installazione. Impostare &quot;makerServerAddress&quot; (un indirizzo https) in Quorv/QuorvManagerInstall.conf nella cartella di configurazione di sistema (/etc/xdg), oppure scrivere un indirizzo https nel file &quot;url.txt&quot; accanto al programma.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Impossibile mostrare la pagina Home: non è stato possibile caricare la sua vista web.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Assicurarsi di scegliere il fuso orario locale corretto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Per cambiare il fuso orario, andare in &quot;Preferenze&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Campioni</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Avvio / Arresto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opzioni LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostra Temp./30s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterna Temp./Umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / Temp. piccola</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Intervalli PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Imposta Max / Min</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Ricarica logger: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>File salvati con il numero di serie del logger, la descrizione di un altro logger nomina gli stessi file:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>I file sono stati salvati correttamente:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>il suo nome esce dalla cartella principale</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Questi file del salvataggio automatico non sono stati scritti:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Le date di taratura non possono essere richieste per questo numero di serie: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Date di taratura non ricevute: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Le date di taratura non possono essere inviate per questo numero di serie: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Le date di taratura non sono state aggiornate: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Questa descrizione non può essere inviata al server: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>La descrizione del certificato non è stata aggiornata: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrizione del certificato di taratura aggiornata:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Date del certificato di taratura aggiornate:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Il file di taratura non può essere richiesto per questo numero di serie: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Recupera il file di taratura dal server: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>File di taratura non ricevuto: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Il file di taratura del server non è quello di questo logger: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Il file di taratura è arrivato per un logger non più selezionato: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>File di taratura non trovato sul server.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Nessun server del produttore è impostato per questa installazione.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informazioni di aggiornamento non trovate sul server:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Questa applicazione è aggiornata: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Questa nuova versione è disponibile: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Desidera questo aggiornamento?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Il programma di aggiornamento è stato salvato; installarlo da lì: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>L&apos;aggiornamento non è riuscito: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Elenco firmware non ricevuto: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware non ricevuto: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Questo nome di file non può essere inviato al server: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Questa registrazione non ha un file dati da salvare.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Nessun servizio di segreti risponde: la password del server dei certificati è conservata solo per questa sessione.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>Il logger su %1 non viene letto: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Nessuna chiave del produttore è installata, quindi il programma di aggiornamento non può essere verificato.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Il programma di aggiornamento non è quello firmato dal produttore.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Impossibile leggere il file della serie di temperatura: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Impossibile leggere il file della serie di umidità: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Il file della serie di temperatura è più corto della sua intestazione: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Il file della serie di temperatura ha il formato precedente, che non si può unire: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Il file della serie di temperatura non registra umidità: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>La cartella di destinazione non esiste: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Impossibile scrivere il file unito: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Impossibile leggere i file di testo da unire: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>Il logger %1 è stato chiuso prima del salvataggio automatico: nulla della sua registrazione è stato salvato.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Il registro di chi ha scritto ogni file, %1, non può essere letto né scritto. Finché non è possibile, un file appartiene a una registrazione solo se questa sessione lo ha scritto per quella registrazione o se il file stesso lo mostra; ogni altro file viene conservato, e i file della registrazione prendono accanto un nome numerato.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Nulla del logger %1 è stato salvato: questa cartella principale non esiste: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Inserire la nuova password</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Inserire di nuovo la nuova password</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Lunghezza massima della password: 16 caratteri</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Questo logger / file è protetto da password.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <translation>MB</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Ora/Data (gg/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Letture</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifica &amp; Configurazione</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto gli allarmi)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Riepilogo / Statistiche         File creato il:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Monouso Temp.int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durata viaggio conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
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
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Campioni totali:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di campionamento:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurato da:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurato il:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>MA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>MB:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuori spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata del viaggio:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo entro spec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Lcd con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Questo q7Lcd con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F) è stato tarato nella camera di taratura di Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Dichiarazione di accuratezza: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;apparecchiatura di riferimento usata è riferibile al National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. serie sensore:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidità %U.R.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso Temp/Umid</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso Temp.est.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso Temp.int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervallo umid.:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Questo q7Lcd ha un&apos;accuratezza di ±2.0%RH da 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Questo q7Lcd con un&apos;accuratezza di +/-0.2°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F) è stato tarato nella camera di taratura di Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Lcd ha un&apos;accuratezza di ±0.2°C da -40°C a +80°C e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Questo q7Lcd ha un&apos;accuratezza di ±0.3°C da -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Questo q7Lcd ha un&apos;accuratezza di ±0.3°C da -40°C a +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso Temp.int/Umid</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Questo q7Mu con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F) è stato tarato nella camera di taratura di Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7HT con un&apos;accuratezza di +/-0.2°C da -40°C a +125°C (-40°F a +257°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo q7MuH con un&apos;accuratezza tip. di umidità relativa di 1.8 %RH da 0 a 100%RH, tempo di risposta (T63%) 4s e una risoluzione di 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Mu con un&apos;accuratezza tip. di temperatura di +/-0.2°C da -40°C a +80°C (-40°F a +176°F), tempo di risposta (T63%) 2s e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Mu con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stato allarmi/Statistiche</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Smart logger multiuso</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Questo uDek con un&apos;accuratezza di +/-0.5°C da -40°C a -10°C, +/-0.3°C da -10°C a 80°C (+/-0.9°F da -40°F a 14°F, +/-0.6°F da 14°F a 176°F) e una risoluzione di 0.01°C (°F) è stato tarato in temperatura nella camera di taratura di Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Questo q7Lcd con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F) è stato provato nella camera climatica di Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocollo Quorv di trattamento termico virale    File creato:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapporto qualità               File creato il:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Lcd ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>File creato da:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;apparecchiatura di riferimento usata è riferibile al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q7Mu ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo q7Lcd con un&apos;accuratezza tip. di umidità relativa di 1.8 %RH da 0 a 100%RH, tempo di risposta (T63%) 4s e una risoluzione di 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inizio ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fine ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durata ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Logger:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Più alto:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Più basso:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punti alti &amp; bassi</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punti caldi &amp; freddi</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Questo rapporto è stato generato con i seguenti dati grezzi:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Campioni raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1g %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interna:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Esterna:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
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
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>La registrazione di %1 è danneggiata: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Alcune letture di %1 mancano.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Vedere le note a pagina %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>NESSUNA LETTURA</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; Ora</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luce interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura esterna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidità (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>impossibile codificare l&apos;immagine</translation>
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
        <translation>Media:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>ERRORE: Accesso negato: Produzione</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attesa del n. di serie da codice a barre</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Registro: ERRORE</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>il PDF del logger non può essere letto</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>il grafico non può essere scritto</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leggi sensore</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Questo logger non è configurato !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRORE temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRORE umidità = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e ora del logger=%1
è errata: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verifica versione</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verifica versione: ERRORE</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Errore tipo di logger. Modello=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carica modello: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Recupera dal server le impostazioni di regolazione della taratura</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRORE: file di taratura non trovato...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Recupera date di taratura</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configura logger</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppio controllo...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Spegni logger</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Cartella principale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crea sottocartella per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammgg)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome file dopo il separatore &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - la maggior parte delle località&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Ora attuale nel luogo indicato:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separatore CSV di Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimale di Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia di attivazione MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Ritardo pulsante Start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Attiva suono</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Disattiva aggiornamento auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al rilevamento del logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Scegli scheda</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Aggiungi data e ora al nome del file.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Salva QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip pulsante</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip allarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Colore / Spessore / Temi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Allarme molto alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Allarme molto basso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom adattato allo schermo</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numero di serie (multi-collegamento)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stile linee</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stile riempito</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opzioni dati:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Aggiungi specifiche</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Aggiungi allarmi</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Aggiungi statistiche</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Aggiungi dati</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Senza colori</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Testo colorato</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Sfondo colorato</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multi-collegamento per data e ora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multi-collegamento dal primo campione</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Colore / Spessore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalli X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervallo manuale</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Prendi intervallo dal grafico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X inizio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fine</translation>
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
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%U.R.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%U.R.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opzioni PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Aggiungi i dati nel PDF generato da questa applicazione</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Aggiungi MKT nel rapporto a selezione multipla</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Apri il PDF dopo la creazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modalità dati grezzi</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=regolata / T. est.=grezza</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forza LCD acceso</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Taratura prima della regolazione (salva file di taratura nel percorso xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Percorso impostazioni Utente / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Percorso remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Indirizzo server CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nome utente FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Password FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifica profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>File modello:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Ora attuale nel luogo indicato: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Percorso taratura</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Percorso Utente / Admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>L&apos;energia di attivazione deve essere un numero positivo (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>il file modello manca o non è un file dati di logger</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Salva profili</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Apri profili</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Impossibile salvare i profili: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Impossibile aprire il file dei profili: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Questo file non contiene profili: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Alcuni profili importati non possono essere usati così come sono:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Importarli comunque?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>l&apos;identificativo supera %1 byte e viene tagliato a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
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
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>T. interna</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. esterna</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>U.R. interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interni</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> T. est.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> T. amb.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> T. int.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Molto alto, ritardo consecutivo prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Molto alto, ritardo totale prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Molto alto, fuori specifica:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Allarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Alto, ritardo consecutivo prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Alto, ritardo totale prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Alto, fuori specifica:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Allarme basso:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Basso, ritardo consecutivo prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Basso, ritardo totale prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Basso, fuori specifica:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Molto basso, ritardo consecutivo prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Molto basso, ritardo totale prima dell&apos;allarme:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Molto basso, fuori specifica:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto gli allarmi)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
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
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Campioni totali:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di campionamento:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durata registrazione:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Taratura regolata:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%U.R.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unità umid.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unità lux:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervallo umid.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Intervallo luce:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifica &amp; Configurazione</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Campioni raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata del viaggio:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo entro le specifiche:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Scaricato il:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contachilometri:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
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
        <translation>Med.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Max.U.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.U.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Med.U.%1</translation>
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
        <translation>Finestra</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modello n. %1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Nessun dato...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>Una password ha almeno 8 caratteri, tra cui una cifra e una lettera maiuscola. Deve essere diversa dal nome utente e dalla password attuale e da quella precedente.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Amministrazione utenti: nuova password.
Inserire la vecchia password e due volte la nuova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Amministrazione utenti: nuova password.
Scegliere la password dell&apos;amministratore.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Inserire due volte la stessa nuova password.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>La vecchia password non è corretta.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Accesso amministrazione utenti</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Nuovo file oRik...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>impossibile scrivere il file di comando %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>l&apos;unità del logger non ha la cartella %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio più disponibile.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio più disponibile.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenuto del logger per la temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenuto del logger per l&apos;umidità:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: la sua registrazione inizierebbe dopo l&apos;anno 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>la sua registrazione inizierebbe dopo l&apos;anno 2099</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio più disponibile.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenuto del logger per la temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenuto del logger per l&apos;ambiente:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenuto del logger per l&apos;umidità:</translation>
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
        <translation>Nessuna chiave del produttore per il firmware è installata: le immagini dal server vengono rifiutate.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>La firma del manifesto del firmware non è quella del produttore.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Nessun server del produttore è configurato.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Impossibile scaricare l&apos;elenco dei firmware.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Il server non ha indicato alcuna immagine firmware per questo logger: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Impossibile scaricare il manifesto del firmware.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Impossibile scaricare la firma del manifesto del firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Impossibile scaricare l&apos;immagine del firmware: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>L&apos;immagine del firmware non è quella firmata dal produttore: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Nessuna cartella per il firmware scaricato.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Impossibile salvare l&apos;immagine del firmware: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Record HEX malformato o troncato: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Errore di checksum in un record HEX: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Il file HEX non ha un record di fine.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>L&apos;immagine ha %1 byte; un&apos;immagine %2 ne ha %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>Il checksum dell&apos;immagine è errato.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>L&apos;immagine non è per questa famiglia di logger (codice %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Il firmware %1 non funziona su questa generazione di logger.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Impossibile leggere il file del firmware: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Il file è troppo grande per un&apos;immagine firmware.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Impossibile scrivere il comando: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Impossibile scrivere il firmware: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Il file dati del logger non è un file &quot;.QRV&quot;: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Non è un file &quot;.hex&quot;: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Impossibile scrivere l&apos;immagine: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Un file HEX deve essere convertito prima del caricamento.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Il file di installazione %1 è presente, ma questo account non può leggerlo per intero: %2.

Il programma non si avvia senza di esso. Chi ha installato il programma può riparare il file o i suoi permessi.</translation>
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
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Luce int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. est.</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configurazione / Allarmi</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con ritardo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manuale allarmi</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Pulsante Stop attivo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Ora di avvio auto</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Ora di arresto auto</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Avvio manuale con ritardo</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Avvio auto con temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED su richiesta</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre acceso</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Riavvio manuale attivo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo continuo</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresto</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT attivo</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset umid.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaggio attuale</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viaggi max. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aggiorna date di taratura</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Reset</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Aggiungi / modifica testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salva e aggiorna i dati</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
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
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Data logger / File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modalità recupero</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Rivaluta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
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
        <translation>Crea nuovo file q7Lcd</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salva file Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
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
        <translation>Chiudi questo file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programma logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Recupera date di taratura</translation>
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
        <translation>Crea nuovo file q7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Imposta tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Azzera tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Imposta tutte le prime tarature</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Azzera tutte le prime tarature</translation>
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
        <translation>Recupera taratura dal cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Apri file di taratura</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Scheda Produzione</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Esporta lotto Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Esporta lotto testo</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Esporta lotto PDF</translation>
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
        <translation>Backup Utente / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Ripristino Utente / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Imposta tutti prima della regolazione</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Azzera tutti prima della regolazione</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Imposta tutti dopo la regolazione</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Azzera tutti dopo la regolazione</translation>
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
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verifica del logger: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;ora di avvio automatico è passata.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;ora di arresto automatico è passata.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Solo un logger collegato può essere configurato: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configura logger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configurazione non riuscita, logger: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verifica non riuscita, logger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, scollegare il logger: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attenzione: sono state scelte opzioni di avvio che possono verificarsi dopo l&apos;ora di arresto automatico, che termina la registrazione.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Questa cartella principale non esiste: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Il modello scelto non corrisponde al dispositivo attuale: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Nessun server documenti è impostato per questa installazione.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>L&apos;audit trail non può essere scritto, quindi questo non è stato fatto: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Accesso negato: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Reg. attiva</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punti di taratura (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Canc.</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leggi, imposta &amp; configura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Punti:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informazioni di taratura</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapporto PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabella di riferimento della camera</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posizione di riferimento</translation>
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
        <translation>Ricollegare il logger per aggiornare i dati.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Mettere il logger in modalità Admin.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Mettere il logger in modalità Utente.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Percorso umid.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Percorso temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Percorso finale:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Apri file di taratura</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Questo file di taratura non può essere letto o è danneggiato: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Scrivi la taratura nel logger: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Cancella la taratura dal logger: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>I nuovi coefficienti di taratura saranno trasferiti nel logger alla prossima configurazione.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>La cartella dei file di taratura non esiste: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Questo ID non può nominare un file: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Impossibile scrivere il file di taratura: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Nessuna richiesta</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve avere almeno 6 caratteri, con almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Ripetere la password:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID dipendente:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>L&apos;account scade:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Scadenza password (giorni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Dopo la scadenza della password, l&apos;account può essere sbloccato da:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Aggiungi messaggio nell&apos;audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo prima della disconnessione (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produzione a lotti</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Percorso produzione</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lettore codici a barre attivo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresta logger</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Salva QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva PDF del logger</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verifica versione firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N. reg. min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verifica # reset</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leggi sensore (Min/Max, T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verifica data e ora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Spegni il logger</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Pulisci taratura</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Recupera taratura dal server</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. descr. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posizione tar.</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configura il logger</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Avvia il processo di taratura</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizza curve rif. e logger</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Prima taratura</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1a</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Prima della regolazione</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Dopo la regolazione</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Percorso xRV:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>File rif. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>File rif. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Percorso PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilità +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punti:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Accuratezza +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Umid. Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Reg</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. ora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verifica aggiornamento</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crea dichiarazione</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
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
        <translation>Prendi da config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Dichiarazioni a lotti</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Dichiarazione da QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Dichiarazione per lotto</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapporto termico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verifica CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leggi CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Aggiorna QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincronizza RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Recupera il file di taratura dal server: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Tabelle di riferimento della camera non prese: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Numero non valido: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Numero di punti non valido: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Apri file di taratura di riferimento</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Percorso taratura logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Percorso PDF rapporto di taratura</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>I criteri del rapporto non sono numeri validi.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Risultati scritti: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Nessun logger è aperto.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Il file di taratura non è stato scritto in %1 per %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certificato scritto: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>il suo nome esce dalla cartella principale</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>la registrazione non ha un file dati accanto a cui esportare; salvarla prima</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Questi file non sono stati scritti:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Questi file non sono stati aperti:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>non è un file dati (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>il file è danneggiato o troncato</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>non è un file dati di un logger noto</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Salvato con il numero di serie del logger, la descrizione di un altro logger nomina lo stesso file:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Il file non è stato salvato: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;File di testo (*.txt);;File Excel (*.csv);;File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Salva file con nome...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>L&apos;elenco dei logger è cambiato nel frattempo; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Non è stato salvato nulla: il nome deve terminare con .qrv, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>nessun rapporto di viaggio può essere scritto per questo logger</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>questo utente non può salvare file</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Salvato prima della configurazione:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>I %1 campioni del logger %2 non sono stati salvati (%3). La configurazione li cancella. Configurare comunque?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>nessun grafico è disegnato</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copia il grafico negli appunti.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Non salvato (nessun formato di file dati per questo logger): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Non salvato (logger collegato, usare Salva con nome): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Non salvato (ancora nessun file dati, usare Salva con nome): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Non salvato (accesso negato): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Salvataggio non riuscito: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>non è un dump di memoria di un logger</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>nessun diritto di salvare file</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Questo file esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>il file dati accanto è stato conservato</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Nessun test di produzione trovato per %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Percorso logger di temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Percorso logger di umidità</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Percorso unione finale</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Logger diversi: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 registrazioni di temperatura senza registrazione di umidità omesse: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>File di testo di logger diversi, non uniti: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Uniti: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Mostrato per intero, nessun file dati da rileggere: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Il numero di campioni deve essere un numero intero maggiore di 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>La memoria non contiene più di %1 campioni.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>L&apos;inizio deve essere una data e ora nel formato dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>impossibile scrivere il rapporto</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Recupera date di taratura: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Il file di taratura del server non può essere letto: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: collegare un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: collegare un logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Seleziona un modello</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Troppe password errate. Riprovare tra %1 secondi.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>La cartella dell&apos;amministrazione utenti non è raggiungibile.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Il file utenti non può essere letto.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Il file utenti manca, ma la cartella contiene un audit trail.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Il file utenti è stato modificato fuori dal programma.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>AVVISO: questo audit trail è stato modificato fuori dal programma, a partire dalla voce %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>L&apos;audit trail non può essere scritto, quindi nessuno può accedere.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utente: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Nessuno può accedere finché non può essere riletto o ripristinato da un backup.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Ripristina...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Percorso di destinazione del backup</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Percorso di ripristino</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Questo ID dipendente è già in uso: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Invia al server dei certificati gli ultimi certificati scritti</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Non è stato scritto alcun certificato da caricare.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Nelle preferenze non è impostato alcun server dei certificati.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Un caricamento è in corso.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Carica certificato di taratura:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certificati caricati.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Errore FTP: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Password dell&apos;account %1 del server dei certificati:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>il livello di allarme %1 (%2) deve essere sopra il livello di allarme %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>il livello di allarme %1 (%2) è fuori dal campo del sensore</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Non è stato scritto nulla nel logger.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Non è possibile creare un file temporaneo per il PDF del logger.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 di al massimo %2 caratteri</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Disattiva gestione utenti...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Nulla è stato scritto nel logger: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>I %1 campioni del logger %2 sono salvati in %3. La configurazione li cancella dal logger. Configurare ora?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Intervallo consentito: da %1 a %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>ATTENZIONE: l&apos;audit trail o il file utenti non ha superato il controllo:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>L&apos;audit trail o il file utenti non ha superato il controllo. Solo un amministratore può accedere finché la cartella non viene ripristinata o il danno riconosciuto.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Nome utente o password errati</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>L&apos;audit trail o il file utenti non ha superato il controllo:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Ripristinare la cartella da un backup o riconoscere il danno: il riconoscimento viene scritto nell&apos;audit trail e la cartella viene poi presa così com&apos;è.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Riconosci</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Disattivare la gestione utenti? Dal prossimo avvio nessuno accede e nulla viene scritto nell&apos;audit trail.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>La gestione utenti resta attiva: il file utenti non può essere scritto.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>La gestione utenti è disattivata dal prossimo avvio.
Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrestato, pronto al riavvio</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (file)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Le modifiche nella scheda «Configura» sono state mantenute per %1; raggiungono il logger quando viene configurato.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Selezionare una modalità di avvio (%1, %2 o %3) per configurare il logger.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Logger collegato su %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Nuovo file, non ancora salvato</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>L&apos;installazione impone la gestione utenti, ma non indica alcuna cartella della gestione utenti (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>La cartella della gestione utenti non contiene alcun file utenti e l&apos;installazione non vi consente un primo avvio (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>La gestione utenti è attiva, ma questa installazione non ha una chiave di integrità, quindi nessuno può accedere.

Impostare il valore di installazione &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf su un valore casuale di almeno %1 byte, ad esempio l&apos;output di &quot;openssl rand -hex 32&quot;, uguale su ogni postazione che condivide la cartella della gestione utenti.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Accesso di un amministratore per il ripristino</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Solo un amministratore del backup può ripristinarlo: nome utente o password errati.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Cattura grafico</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Imposta inizio rapporto</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Imposta fine rapporto</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF della temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF dell&apos;umidità</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Rivalutazione: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Campioni totali:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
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
        <translation>Backup eseguito.
%1
Riuscito</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Backup non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Ripristino non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Ripristino eseguito.
%1
Riuscito
Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (disattivato)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>La modalità recupero ha lasciato la registrazione com&apos;era: salvata così, non si potrebbe più riaprire (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Il recupero ha contato %1 campioni. Le ultime due parole dei dati non vengono mai contate, quindi un file troncato perde i suoi ultimi campioni.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Il recupero ha contato %1 campioni: il campione %2 è memoria cancellata, quindi il conteggio termina prima di esso.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Il recupero ha contato %1 campioni: il campione %2 contiene una parola mai scritta, quindi il conteggio termina prima di esso.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Il recupero ha contato %1 campioni, dove il logger indica la fine dei suoi campioni: le parole successive sono la sua configurazione, sopra la quale registra.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Il recupero ha contato %1 campioni fino alla memoria cancellata, ma questo logger registra sopra la sua configurazione e nessun conteggio memorizzato indica dove finiscono i suoi campioni: gli ultimi possono essere parole della sua configurazione. Inserire il numero di campioni registrati.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>L&apos;orologio di questo computer segna %1, ma l&apos;audit trail contiene un&apos;ora successiva, %2. Gli account vengono giudicati in base all&apos;ora successiva, alla quale questo account è scaduto, finché un amministratore non accede e conferma l&apos;ora giusta.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>L&apos;audit trail contiene un&apos;ora successiva all&apos;orologio di questo computer: %1, mentre l&apos;orologio segna %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Se l&apos;orologio di questo computer è giusto, confermarlo: la conferma viene scritta nell&apos;audit trail e da quel momento le date di scadenza e della password vengono giudicate in base a questo orologio.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Conferma l&apos;ora</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>il file presente contiene un&apos;altra registrazione, che è stata mantenuta</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>Il logger non può memorizzare i caratteri %1 nella sua password: la password non è stata modificata.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Il file %1 esiste già. Contiene un&apos;altra registrazione, non questa né una sua parte precedente, o nessuna leggibile. Sostituirlo?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>Il logger non può memorizzare i caratteri %1; sono stati omessi.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>La modalità recupero ha lasciato vuoto l&apos;inizio: con la data e l&apos;ora attuali come inizio, la registrazione non si potrebbe più riaprire (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>NESSUNA LETTURA</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>si troverebbe sull&apos;unità di un logger</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Non salvato (file dati sull&apos;unità di un logger, usare Salva con nome in %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Selezionare i logger coperti dal rapporto.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Il rapporto multi-logger copre solo logger q7LcdMu, e %1 non lo è. Selezionare solo logger q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>contiene più dei %1 byte che un file del suo tipo può contenere</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>il suo nome di dispositivo non è il nome di un modello di logger</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>il suo intervallo di campionamento di %1 s supera i 100 giorni</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>conta %1 campioni in una memoria di %2, il file ne contiene %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>conta %1 campioni (%2 parole) in una memoria di %3 parole, il file ne contiene %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>contiene %1 campioni senza intervallo di campionamento</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>il suo primo campione non ha una data valida</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>i suoi campioni andrebbero oltre l&apos;anno 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>il file contiene %1 byte, meno della sua configurazione di %2 byte</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>conta %1 campioni, il file ne contiene %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>il suo byte di tipo %1 è di un&apos;altra famiglia di logger, non %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>La registrazione di %1 è danneggiata: %2. Sono mostrati solo i campioni che contiene; Logger &gt; Modalità recupero può ripararla.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 non contiene alcun campione.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Mancano letture di %1: alcuni campioni non hanno la lettura di un canale. Le letture mancanti sono escluse da ogni valore e mostrate come interruzioni e celle vuote.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 non ha registrato alcuna lettura di temperatura interna.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 non ha registrato alcuna lettura di temperatura esterna.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 non ha registrato alcuna lettura di temperatura ambiente.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 non ha registrato alcuna lettura di umidità.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 non ha registrato alcuna lettura di luce.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 non ha registrato alcuna lettura di temperatura.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Il formato dei campioni di %1 è sconosciuto, quindi i loro valori non sono mostrati.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>nulla nel file indica se è il file proprio del registratore o una copia troncata, quindi i suoi campioni dal campione %1 in poi potrebbero non essere ai loro orari</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>il dump non può essere letto</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>non è stato possibile rileggere il file di dati del logger</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>la configurazione riletta differisce da quella scritta</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>la configurazione riletta differisce in: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>il PDF del logger differisce da quello scritto</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>l&apos;orologio del logger non ha risposto o è sfasato di 3 s o più</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>intervallo</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>ritardo di avvio</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>ritardo di arresto</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>ora di avvio</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>ora di arresto</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>livelli di allarme</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>ritardi di allarme</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>allarmi abilitati</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modello</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
</TS>
