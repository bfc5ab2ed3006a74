<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>nie można było zapisać kopii pliku w %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: pierwsza wersja dla Debiana: rejestratory q7Lcd wykrywane jako dyski USB, odczytywane, konfigurowane i weryfikowane + własny raport PDF rejestratora + Preferencje z motywami wykresu, opcjami automatycznego zapisu i profilami konfiguracji + Wczytaj szablon + administracja użytkownikami z dziennikiem audytu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Opracowane przez zespół programistów Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Błąd rejestratora (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Błąd rejestratora (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Błąd trendu (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Błąd trendu (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Błąd po adiustacji (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Błąd po adiustacji (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend po adiustacji (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend po adiustacji (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Wilgotność (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Błąd (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Błąd (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Nie można otworzyć pliku wzorcowego: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Brak próbek wzorcowych w: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 uszkodzonych wierszy pominięto w: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wart. zadana</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>Brak obrazu lub to nie jest obraz JPEG: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Wiersz szablonu świadectwa z rozmiarem czcionki spoza zakresu 1 do 300 punktów: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Szablon świadectwa nie podaje poprawnego rozmiaru czcionki dla tytułów tabel.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>Folder świadectw nie istnieje: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>Rejestrator nie ma numeru seryjnego, którym można by nazwać jego świadectwo.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Brak szablonu świadectwa: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchyłka</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Przed adiustacją</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Po adiustacji</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Wskazanie T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Wzorzec T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Wskazanie T otocz.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Wskazanie RH</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Wzorzec RH</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>Biblioteka PDF odrzuciła świadectwo (błąd 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Nie udało się utworzyć świadectwa.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Świadectwo nie zostało zapisane: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Zgodny</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niezgodny</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Kryteria akceptacji</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatyczny raport wzorcowania: zatrzymany!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Inicjowanie automatycznego świadectwa wzorcowania...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Żaden rejestrator nie jest otwarty.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Wybierz rejestrator:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Rejestratory zostały zamknięte w trakcie przebiegu.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Ustaw przed adiustacją:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Nie udało się pobrać wzorcowania %1 z serwera.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Brak odpowiedzi serwera z wzorcowaniem dla %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Ustaw po adiustacji:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Ustaw adiustację:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Sprawdź wyniki:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Plateau %1 leży poza swoją granicą lub nie zostało dopasowane.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Utwórz świadectwo wzorcowania:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Automatyczny raport wzorcowania: BŁĄD...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Automatyczny raport wzorcowania: gotowe...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>Rejestracja rejestratora nie pokrywa się z rejestracją wzorca.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Dopasowanie wymaga co najmniej trzech wybranych plateau, na których rejestrator był stabilny.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Numer seryjny nie jest prawidłową nazwą pliku: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Nie można zapisać pliku wyników: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Serwer przesłał żądanie na niechroniony adres.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Nie można połączyć się z serwerem: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Serwer odpowiedział błędem: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>Odpowiedź serwera jest nieoczekiwanego rodzaju: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Ta nazwa pliku nie jest akceptowana: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Nie można zapisać pobranego pliku: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Nie ustawiono chronionego adresu serwera producenta.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział w czasie.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Odpowiedź serwera jest za duża.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>nie można było zapisać magazynu ustawień</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Typ rejestratora:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Bieżąca wersja firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nowy plik firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nowa wersja firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Sprawdź firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aktualizacja firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Pobieranie firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Czekaj na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Przygotuj aktualizację firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Rejestrator nie jest podłączony.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Najpierw odłącz pozostałe rejestratory tego rodzaju.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Nie udało się wykonać kopii zapasowej danych rejestratora: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Wyślij firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Uruchom ponownie rejestrator</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Nie udało się zapisać żądania aktualizacji w rejestratorze.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Wysyłanie firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Nie udało się zapisać polecenia zegara.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Ponowna konfiguracja rejestratora...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Nie można odczytać kopii zapasowej: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Nie udało się ponownie skonfigurować rejestratora; jego kopia zapasowa to </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualizacja zakończona...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Nie można utworzyć pliku tymczasowego dla PDF rejestratora; jego kopia zapasowa to </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Wysyłanie już trwa.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>Adres serwera świadectw jest nieprawidłowy: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>Folder serwera świadectw jest nieprawidłowy: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Nie ma nic do wysłania.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Tej nazwy pliku nie można wysłać na serwer: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Nie można odczytać tego pliku: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>Nie można rozpocząć wysyłania.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Wysyłanie %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>Nie można rozpocząć wysyłania: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Ta strona pokazuje witrynę producenta: aktualności, aktualizacje oprogramowania i pomoc dotyczącą rejestratorów.

Dla tej instalacji nie ustawiono adresu. Ustaw &quot;makerServerAddress&quot; (adres https) w pliku Quorv/QuorvManagerInstall.conf w systemowym folderze konfiguracji (/etc/xdg) albo wpisz adres https do pliku &quot;url.txt&quot; obok programu.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Nie można wyświetlić strony głównej: nie udało się załadować jej widoku WWW.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Pamiętaj, aby wybrać właściwą lokalną strefę czasową.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Strefę czasową zmienia się w &quot;Preferencjach&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Liczba pomiarów</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opcje LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Pokaż temp./30 s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Naprzemiennie temp./wilg.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Wilg. duża / temp. mała</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Zakresy PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Ustaw maks. / min.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Wczytaj ponownie rejestrator: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Pliki zapisane pod numerem seryjnym rejestratora; opis innego rejestratora wskazuje te same pliki:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Pliki zostały zapisane:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>jego nazwa wychodzi poza ścieżkę domową</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Te pliki automatycznego zapisu nie zostały zapisane:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Nie można zapytać o daty wzorcowania dla tego numeru seryjnego: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Nie otrzymano dat wzorcowania: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Nie można wysłać dat wzorcowania dla tego numeru seryjnego: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Daty wzorcowania nie zostały zaktualizowane: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Tego opisu nie można wysłać na serwer: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>Opis świadectwa nie został zaktualizowany: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Zaktualizowano opis świadectwa wzorcowania:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Zaktualizowano daty świadectwa wzorcowania:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Nie można zapytać o plik wzorcowania dla tego numeru seryjnego: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobierz plik wzorcowania z serwera: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Nie otrzymano pliku wzorcowania: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Plik wzorcowania z serwera nie należy do tego rejestratora: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Plik wzorcowania dotarł dla rejestratora, który nie jest już wybrany: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Nie znaleziono pliku wzorcowania na serwerze.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Dla tej instalacji nie ustawiono serwera producenta.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Nie znaleziono na serwerze informacji o aktualizacji:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Ten program jest aktualny: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Dostępna jest nowa wersja: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Czy chcesz zaktualizować?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Program aktualizacyjny został zapisany; zainstaluj go stamtąd: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>Aktualizacja nie powiodła się: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Nie otrzymano listy firmware: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Nie otrzymano firmware: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Tej nazwy pliku nie można wysłać na serwer: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Ta rejestracja nie ma pliku danych do zapisania.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Żadna usługa sekretów nie odpowiada: hasło serwera świadectw jest przechowywane tylko na tę sesję.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>Rejestrator na %1 nie jest odczytywany: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Ustawienia nie zostały zapisane: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Nie zainstalowano klucza producenta, więc programu aktualizacji nie można sprawdzić.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Program aktualizacji nie jest tym, który podpisał producent.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Nie można odczytać pliku serii temperatury: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Nie można odczytać pliku serii wilgotności: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Plik serii temperatury jest krótszy niż jego nagłówek: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Plik serii temperatury ma starszy format, którego nie można scalić: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Plik serii temperatury nie zawiera pomiarów wilgotności: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>Folder docelowy nie istnieje: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Nie można zapisać scalonego pliku: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Nie można odczytać plików tekstowych do scalenia: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>Rejestrator %1 został zamknięty przed automatycznym zapisem: nic z jego rejestracji nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Rejestru tego, kto zapisał każdy plik, %1, nie można odczytać ani zapisać. Dopóki nie można, plik należy do rejestracji tylko wtedy, gdy ta sesja zapisała go dla tej rejestracji lub sam plik to pokazuje; każdy inny plik zostaje zachowany, a pliki rejestracji otrzymują obok numerowaną nazwę.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Nic z rejestratora %1 nie zostało zapisane: ta ścieżka domowa nie istnieje: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Bez hasła</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Wprowadź ponownie nowe hasło</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksymalna długość hasła: 16 znaków</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Ten rejestrator / plik jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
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
        <translation>BN</translation>
    </message>
    <message>
        <source>L</source>
        <translation>NI</translation>
    </message>
    <message>
        <source>N</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>H</source>
        <translation>WY</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>BW</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Czas/data (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Liczba odczytów</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej alarmów)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Podsumowanie / statystyki         Plik utworzono:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Jednorazowy temp. wewn.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer podróży:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe podróże:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. czas podróży:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jednostka temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Łącznie pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiarów:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Skonfigurował:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Skonfigurowano dnia:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>BW:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>WY:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>NI:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>BN:</translation>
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
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Poza spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas podróży:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w specyfikacji:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Średnia temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne zakładki:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomił:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymał:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Termin wzorcowania:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Lcd o dokładności +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ten q7Lcd o dokładności +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został wzorcowany w komorze wzorcowniczej Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Deklaracja dokładności: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Użyte wyposażenie wzorcowe ma spójność pomiarową z National Institute of Standards and Technology. Urządzenie:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność minimalna:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność średnia:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Wilgotność %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Wielokrotny temp./wilg.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Wielokrotny temp. zewn.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Wielokrotny temp. wewn.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wielokrotny</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ten q7Lcd ma dokładność ±2.0%RH od 0%RH do 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ten q7Lcd o dokładności +/-0.2°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został wzorcowany w komorze wzorcowniczej Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Lcd ma dokładność ±0.2°C od -40°C do +80°C i rozdzielczość 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ten q7Lcd ma dokładność ±0.3°C od -40°C do +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ten q7Lcd ma dokładność ±0.3°C od -40°C do +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Wielokrotny wysoka temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Wielokrotny temp./wilg. wewn.</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Ten q7Mu o dokładności +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został wzorcowany w komorze wzorcowniczej Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7HT o dokładności +/-0.2°C od -40°C do +125°C (-40°F do +257°F) i rozdzielczości 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten q7MuH o typowej dokładności wilgotności względnej 1.8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4s i rozdzielczości 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Mu o typowej dokładności temperatury +/-0.2°C od -40°C do +80°C (-40°F do +176°F), czasie odpowiedzi (T63%) 2s i rozdzielczości 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Mu o dokładności +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stan alarmów/statystyki</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Wielokrotny inteligentny rejestrator</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Ten uDek o dokładności +/-0.5°C w zakresie -40°C do -10°C, +/-0.3°C w zakresie -10°C do 80°C (+/-0.9°F w zakresie -40°F do 14°F, +/-0.6°F w zakresie 14°F do 176°F) i rozdzielczości 0.01°C (°F) został wzorcowany pod względem temperatury w komorze wzorcowniczej firmy Caldrino Recorders.</translation>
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
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Ten q7Lcd o dokładności +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczości 0.01°C (°F) został przetestowany w komorze klimatycznej Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Protokół Quorv obróbki cieplnej przeciw wirusom    Plik utworzono:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Raport jakości                 Plik utworzono:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Lcd ma dokładność +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczość 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Plik utworzył:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Użyte wyposażenie wzorcowe ma spójność pomiarową z National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q7Mu ma dokładność +/-0.3°C od -40°C do +80°C (+/-0.6°F od -40°F do +176°F) i rozdzielczość 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten q7Lcd o typowej dokładności wilgotności względnej 1.8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4s i rozdzielczości 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Początek cyklu:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Koniec cyklu:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Czas cyklu:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Liczba rejestratorów:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Najwyższa:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Najniższa:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punkty wysokie &amp; niskie</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punkty gorące &amp; zimne</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Ten raport utworzono z następującego zbioru surowych danych:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto liczbę pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer zatrzymania</translation>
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
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Wewnętrzna:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Zewnętrzna:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>Rejestracja z %1 jest uszkodzona: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Brakuje niektórych odczytów z %1.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Zobacz uwagi na stronie %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>BRAK ODCZYTU</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Światło wewnętrzne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura zewnętrzna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Wilgotność (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura otoczenia (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>nie udało się zakodować obrazu</translation>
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
        <translation>Śr.:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>BŁĄD: Odmowa dostępu: Produkcja</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Czekaj na numer seryjny z kodu kreskowego</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Log: BŁĄD</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>nie można odczytać PDF rejestratora</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>nie można zapisać wykresu</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Odczytaj czujnik</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Ten rejestrator nie jest skonfigurowany !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>BŁĄD temperatury = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>BŁĄD wilgotności = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data i godzina rejestratora=%1
są błędne: %2 s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Sprawdź wersję</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Sprawdź wersję: BŁĄD</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Błąd typu rejestratora. Szablon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Wczytaj szablon: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Pobierz ustawienia adiustacji wzorcowania z serwera</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>BŁĄD: Nie znaleziono pliku wzorcowania...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty wzorcowania</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Podwójne sprawdzenie...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Ścieżka domowa</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Twórz podfolder według:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nazwa pliku po separatorze &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - większość miejsc&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Bieżący czas we wskazanym miejscu:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separator CSV dla Excela:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separator dziesiętny Excela:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia aktywacji MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Opóźnienie przycisku Start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Wyłącz automatyczną aktualizację</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Po wykryciu rejestratora</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Ustaw kartę</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Dodaj datę i godzinę do nazwy pliku.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Zapisz QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatyczne ponowne wczytanie</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sygnał przycisku</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sygnał alarmu</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójne sprawdzenie</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kolor / grubość / motywy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Krzywa #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm bardzo wysoki</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm wysoki</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm bardzo niski</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numer seryjny (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Styl: linie</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Styl: wypełniony</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opcje danych:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Dodaj specyfikacje</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Dodaj alarmy</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Dodaj statystyki</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Dodaj dane</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Bez kolorów</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Kolorowy tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Kolorowe tło</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchronizacja multi-link wg daty i godziny</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchronizacja multi-link od pierwszego pomiaru</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Kolor / grubość w PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Zakresy X &amp;&amp; Y w PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Zakres ręczny</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Pobierz zakres z wykresu</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Początek X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Koniec X</translation>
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
        <translation>Wilgotność</translation>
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
        <translation>Opcje PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Dodaj dane do PDF tworzonego przez ten program</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Dodaj MKT w raporcie wielu rejestratorów</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Otwórz PDF po utworzeniu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Wzorcowanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Tryb surowych danych</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T wewn.=po adiustacji / T zewn.=surowa</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Wymuś włączony LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Wzorcowanie przed adiustacją (zapisz plik wzorcowania w ścieżce xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ścieżka ustawień użytkownika / administratora</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ścieżka zdalna</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres serwera świadectw wzorcowania</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nazwa użytkownika FTP świadectw wzorcowania</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Hasło FTP świadectw wzorcowania</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edycja profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Plik szablonu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystkie</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importuj wszystkie</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Bieżący czas we wskazanym miejscu: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ścieżka wzorcowania</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ścieżka użytkownika / administratora</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ścieżka domowa</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Uruchom ponownie program.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>Energia aktywacji musi być liczbą dodatnią (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>brak pliku szablonu lub nie jest to plik danych rejestratora</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Zapisz profile</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Otwórz profile</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Nie udało się zapisać profili: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Nie udało się otworzyć pliku profili: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Ten plik nie zawiera profili: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Niektórych zaimportowanych profili nie można użyć w obecnej postaci:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Zaimportować je mimo to?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>identyfikator jest dłuższy niż %1 bajtów i zostaje skrócony do &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>T wewn.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T zewn.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Wilg. wewn. %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux wewn.</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> T zewn.</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> T otocz.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T otoczenia</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> T wewn.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm bardzo wysoki:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Bardzo wysoki: opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Bardzo wysoki: opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Bardzo wysoki: poza specyfikacją:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm wysoki:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Wysoki: opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Wysoki: opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Wysoki: poza specyfikacją:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niski:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niski: opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niski: opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niski: poza specyfikacją:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm bardzo niski:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Bardzo niski: opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Bardzo niski: opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Bardzo niski: poza specyfikacją:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej alarmów)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer podróży:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe podróże:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jednostka temp.:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Łącznie pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiarów:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Termin wzorcowania:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Wzorcowanie z adiustacją:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Jednostka wilg.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Jednostka światła:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Zakres światła:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto liczbę pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer zatrzymania</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne zakładki:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomił:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymał:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas podróży:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Czas w specyfikacji:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Licznik przebiegu:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wielokrotny</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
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
        <translation>Śr.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Maks.W.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Min.W.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Śr.W.%1</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Szablon nr %1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Brak danych...</translation>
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
        <translation>Hasło ma co najmniej 8 znaków, w tym cyfrę i wielką literę. Musi się różnić od nazwy użytkownika oraz od obecnego i poprzedniego hasła.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nowe hasło administracji użytkownikami.
Wprowadź stare hasło i dwa razy nowe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Nowe hasło administracji użytkownikami.
Wybierz hasło administratora.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Wprowadź dwa razy to samo nowe hasło.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>Stare hasło jest niepoprawne.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potwierdź hasło:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Logowanie do administracji użytkownikami</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Nowy plik oRik...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>nie udało się zapisać pliku poleceń %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>dysk rejestratora nie ma folderu %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport wzorcowania</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych podróży.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych podróży.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Zawartość rejestratora dla temperatury:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Zawartość rejestratora dla wilgotności:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport wzorcowania</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: jego rejestracja rozpoczęłaby się po roku 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>jego rejestracja rozpoczęłaby się po roku 2099</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. otocz.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych podróży.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport wzorcowania</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Zawartość rejestratora dla temperatury:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Zawartość rejestratora dla otoczenia:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Zawartość rejestratora dla wilgotności:</translation>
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
        <translation>Nie zainstalowano klucza producenta dla oprogramowania układowego: obrazy z serwera są odrzucane.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>Podpis manifestu oprogramowania układowego nie pochodzi od producenta.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Nie skonfigurowano serwera producenta.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Nie udało się pobrać listy oprogramowania układowego.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Serwer nie wskazał obrazu oprogramowania układowego dla tego rejestratora: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Nie udało się pobrać manifestu oprogramowania układowego.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Nie udało się pobrać podpisu manifestu oprogramowania układowego.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Nie udało się pobrać obrazu oprogramowania układowego: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>Obraz oprogramowania układowego nie jest tym, który podpisał producent: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Brak folderu na pobrane oprogramowanie układowe.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Nie udało się zapisać obrazu oprogramowania układowego: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Nieprawidłowy lub obcięty rekord HEX: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Błąd sumy kontrolnej rekordu HEX: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Plik HEX nie ma rekordu końcowego.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>Obraz ma %1 bajtów; obraz %2 ma %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>Suma kontrolna obrazu jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>Obraz nie jest przeznaczony dla tej rodziny rejestratorów (znacznik %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Oprogramowanie układowe %1 nie działa na tej generacji rejestratorów.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Nie można odczytać pliku oprogramowania układowego: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Plik jest za duży na obraz oprogramowania układowego.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Nie udało się zapisać polecenia: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Nie udało się zapisać oprogramowania układowego: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Plik danych rejestratora nie jest plikiem &quot;.QRV&quot;: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>To nie jest plik &quot;.hex&quot;: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Nie udało się zapisać obrazu: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Plik HEX trzeba przekonwertować przed wysłaniem.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Plik instalacji %1 istnieje, ale to konto nie może go odczytać w całości: %2.

Bez niego program się nie uruchomi. Osoba, która zainstalowała program, może naprawić plik lub jego uprawnienia.</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Światło wewn.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Temp. otocz.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. zewn.</translation>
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
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguracja / alarmy</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Bardzo niski</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>z opóźnieniem</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Ręczne kasowanie alarmów</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Przycisk stop aktywny</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. czas startu</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. czas zatrzymania</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Ręczny start z opóźnieniem</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start wg temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED na żądanie</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD zawsze włączony</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ręczny restart dozwolony</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Czas rejestracji</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Interwał pomiarów</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT aktywne</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Termin wzorcowania:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Przesunięcie wilg.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Bieżąca podróż</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. podróży (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Przesunięcie temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aktualizuj daty wzorcowania</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Liczba resetów</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Dodaj / edytuj tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Zapisz i aktualizuj dane</translation>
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
        <translation>Zastosuj do wszystkich</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Wzorcowanie</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Rejestratory / pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Tryb odzyskiwania</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Oceń ponownie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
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
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debugowanie</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>Utwórz nowy plik q7Lcd</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytaj szablon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Zapisz plik tekstowy</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Zapisz Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Zapisz plik Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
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
        <translation>Zamknij ten plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programuj rejestrator</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport wzorcowania</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty wzorcowania</translation>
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
        <translation>Utwórz nowy plik q7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ustaw wszystkie adiustacje wzorcowania</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Wyzeruj wszystkie adiustacje wzorcowania</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ustaw wszystkie pierwsze wzorcowania</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Wyzeruj wszystkie pierwsze wzorcowania</translation>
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
        <translation>Pobierz wzorcowanie z chmury</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Otwórz plik wzorcowania</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Karta produkcji</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksport wsadowy do Excela</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksport wsadowy do tekstu</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksport wsadowy do PDF</translation>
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
        <translation>Kopia zapasowa użytkowników / administratora</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Przywróć użytkowników / administratora</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ustaw wszystkie przed adiustacją</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Wyzeruj wszystkie przed adiustacją</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ustaw wszystkie po adiustacji</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Wyzeruj wszystkie po adiustacji</translation>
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
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Weryfikacja rejestratora: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Czas autostartu już minął.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Czas autozatrzymania już minął.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Skonfigurować można tylko podłączony rejestrator: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfiguruj rejestrator: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguracja nie powiodła się, rejestrator: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Weryfikacja nie powiodła się, rejestrator: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gotowe, odłącz rejestrator: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Uwaga: wybrane opcje startu mogą nastąpić po automatycznym czasie zatrzymania, który kończy rejestrację.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ta ścieżka domowa nie istnieje: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Wybrany szablon nie pasuje do bieżącego urządzenia: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Dla tej instalacji nie ustawiono serwera dokumentów.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>Nie można zapisać dziennika audytu, więc tego nie wykonano: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Odmowa dostępu: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktywna adiust.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punkty wzorcowania (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Pobierz, ustaw &amp; konfiguruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Liczba punktów:</translation>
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
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informacje o wzorcowaniu</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Komora</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela przeliczeń komory</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Położenie wzorca</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Podłącz ponownie rejestrator, aby odświeżyć dane.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Przełącz rejestrator w tryb administratora.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Przełącz rejestrator w tryb użytkownika.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Bież.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ścieżka wilg.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ścieżka temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ścieżka końcowa:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Otwórz pliki wzorcowania</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Tego pliku wzorcowania nie można odczytać lub jest uszkodzony: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Zapisz wzorcowanie w rejestratorze: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Usuń wzorcowanie z rejestratora: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nowy współczynnik wzorcowania zostanie przesłany do rejestratora przy następnej konfiguracji.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>Folder plików wzorcowania nie istnieje: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Ten identyfikator nie może nazwać pliku: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Nie udało się zapisać pliku wzorcowania: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer podróży:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe podróże:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Licznik przebiegu</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Bez pytania</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło powinno mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID pracownika:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto wygasa:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktywny?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Hasło wygasa (dni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Po wygaśnięciu hasła konto może odblokować:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Dodaj wpis do dziennika audytu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Czas do wylogowania (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Dziennik audytu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produkcja seryjna</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ścieżka produkcji</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Czytnik kodów kreskowych aktywny</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymaj rejestrator</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Zapisz QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Sprawdź wersję firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. liczba pomiarów</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Sprawdź liczbę resetów</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Odczytaj czujnik (min/maks, T/W)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Sprawdź datę i godzinę &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Wyczyść wzorcowanie</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Pobierz wzorcowanie z serwera</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Zwiększ nr opisu #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Pozycja wzorc.</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójne sprawdzenie</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Skonfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Rozpocznij proces wzorcowania</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchronizuj przebiegi wzorca i rejestratora</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Pierwsze wzorcowanie</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Przed adiustacją</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Po adiustacji</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Ścieżka xRV:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Plik wzorca T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Plik wzorca W:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ścieżka PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilność +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Liczba punktów:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Dokładność +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Wilg. Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Domyśl.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Adiust.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchr. czasu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Utwórz deklarację</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Pobierz z konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Deklaracja dla serii</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Deklaracja z QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Deklaracja dla partii</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Raport cieplny</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Sprawdź CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Odczytaj CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Odśwież QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchronizuj RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobierz plik wzorcowania z serwera: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Nie przyjęto tabel przeliczeń komory: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Nieprawidłowa liczba: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Nieprawidłowa liczba punktów: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Otwórz plik wzorcowania wzorca</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ścieżka wzorcowania rejestratora</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ścieżka PDF raportu wzorcowania</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Kryteria raportu nie są prawidłowymi liczbami.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Zapisano wyniki: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Żaden rejestrator nie jest otwarty.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Plik wzorcowania nie został zapisany w %1 dla %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Zapisano świadectwo: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>jego nazwa wychodzi poza ścieżkę domową</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>rejestracja nie ma obok pliku danych do eksportu; najpierw ją zapisz</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Te pliki nie zostały zapisane:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Te pliki nie zostały otwarte:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>to nie jest plik danych (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>plik jest uszkodzony lub ucięty</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>to nie jest plik danych znanego rejestratora</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Zapisano pod numerem seryjnym rejestratora; opis innego rejestratora wskazuje ten sam plik:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Plik nie został zapisany: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Pliki tekstowe (*.txt);;Pliki Excel (*.csv);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Zapisz plik jako...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>W międzyczasie lista rejestratorów się zmieniła; nic nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Nic nie zapisano: nazwa musi kończyć się na .qrv, .txt, .csv lub .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>dla tego rejestratora nie można zapisać raportu podróży</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>ten użytkownik nie może zapisywać plików</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Zapisano przed konfiguracją:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>Nie udało się zapisać %1 pomiarów rejestratora %2 (%3). Konfiguracja je usuwa. Skonfigurować mimo to?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>nie narysowano wykresu</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiuj wykres do schowka.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Nie zapisano (brak formatu pliku danych dla tego rejestratora): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Nie zapisano (podłączony rejestrator, użyj Zapisz jako): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Nie zapisano (brak jeszcze pliku danych, użyj Zapisz jako): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Nie zapisano (odmowa dostępu): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Zapis nie powiódł się: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>to nie jest zrzut pamięci rejestratora</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>brak prawa do zapisywania plików</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Ten plik już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>plik danych obok został zachowany</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>brak nazwy pliku</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Nie znaleziono testu produkcyjnego dla %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Ścieżka rejestratora temperatury</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Ścieżka rejestratora wilgotności</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Ścieżka końcowego scalenia</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Różne rejestratory: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 pomiarów temperatury bez pomiaru wilgotności pominięto: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Pliki tekstowe różnych rejestratorów, nie scalono: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Scalono: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ścieżka domowa</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Pokazano w całości, brak pliku danych do ponownego odczytu: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Liczba pomiarów musi być liczbą całkowitą większą od 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>Pamięć mieści nie więcej niż %1 pomiarów.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>Początek musi być datą i godziną w postaci dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>nie udało się zapisać raportu</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Pobierz daty wzorcowania: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Nie można odczytać pliku wzorcowania z serwera: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gotowy: podłącz %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gotowy: podłącz rejestrator...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Zbyt wiele błędnych haseł. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>Folder administracji użytkownikami jest niedostępny.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Nie można odczytać pliku użytkowników.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Brak pliku użytkowników, ale folder zawiera dziennik audytu.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Plik użytkowników został zmieniony poza programem.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>UWAGA: ten dziennik audytu został zmieniony poza programem, od wpisu %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>Nie można zapisać dziennika audytu, więc nikt nie może się zalogować.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Użytkownik: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Nikt nie może się zalogować, dopóki nie da się go znowu odczytać lub przywrócić z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Przywróć...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ścieżka docelowa kopii zapasowej</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ścieżka przywracania</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Uwaga!

Niepoprawne hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest zajęta: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Ten identyfikator pracownika jest zajęty: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Wyślij ostatnio zapisane świadectwa na serwer świadectw</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Nie zapisano żadnego świadectwa do wysłania.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>W preferencjach nie ustawiono serwera świadectw.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Trwa już wysyłanie.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Wyślij świadectwo wzorcowania:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Świadectwa wysłane.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Błąd FTP: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Hasło konta %1 na serwerze świadectw:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>poziom alarmu %1 (%2) musi być powyżej poziomu alarmu %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>poziom alarmu %1 (%2) jest poza zakresem czujnika</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Nic nie zostało zapisane w rejestratorze.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Nie można utworzyć pliku tymczasowego dla PDF rejestratora.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 z maksymalnie %2 znaków</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Wyłącz zarządzanie użytkownikami...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Nic nie zapisano w rejestratorze: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>%1 pomiarów rejestratora %2 zapisano w %3. Konfiguracja usuwa je z rejestratora. Skonfigurować teraz?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Dozwolony zakres: od %1 do %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>UWAGA: dziennik audytu lub plik użytkowników nie przeszedł kontroli:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>Dziennik audytu lub plik użytkowników nie przeszedł kontroli. Dopóki folder nie zostanie przywrócony lub uszkodzenie potwierdzone, może się zalogować tylko administrator.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>Dziennik audytu lub plik użytkowników nie przeszedł kontroli:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Przywróć folder z kopii zapasowej lub potwierdź uszkodzenie: potwierdzenie zostanie zapisane w dzienniku audytu, a folder będzie odtąd przyjmowany w obecnym stanie.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Wyłączyć zarządzanie użytkownikami? Od następnego uruchomienia nikt się nie loguje i nic nie jest zapisywane w dzienniku audytu.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>Zarządzanie użytkownikami pozostaje włączone: nie można zapisać pliku użytkowników.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>Zarządzanie użytkownikami jest wyłączone od następnego uruchomienia.
Uruchom aplikację ponownie...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Zatrzymany, gotowy do ponownego startu</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (plik)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponowny start</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Zmiany na karcie „Konfiguracja” zostały zachowane dla %1; trafią do rejestratora, gdy zostanie skonfigurowany.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Zaznacz tryb startu (%1, %2 lub %3), aby skonfigurować rejestrator.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Rejestrator podłączony w %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Nowy plik, jeszcze niezapisany</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>Instalacja wymusza zarządzanie użytkownikami, ale nie wskazuje folderu zarządzania użytkownikami (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>Folder zarządzania użytkownikami nie zawiera pliku użytkowników, a instalacja nie zezwala tam na pierwsze uruchomienie (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>Zarządzanie użytkownikami jest włączone, ale ta instalacja nie ma klucza integralności, więc nikt nie może się zalogować.

Ustaw wartość instalacji &quot;userAdminKey&quot; w pliku /etc/xdg/Quorv/QuorvManagerInstall.conf na losową wartość o długości co najmniej %1 bajtów, na przykład wynik polecenia &quot;openssl rand -hex 32&quot;, taką samą na każdym stanowisku, które współdzieli folder zarządzania użytkownikami.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Logowanie administratora do przywracania</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Tylko administrator kopii zapasowej może ją przywrócić: nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Przechwyć wykres</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Ustaw początek raportu</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Ustaw koniec raportu</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ustaw zakres wykresu jak w PDF temperatury</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ustaw zakres wykresu jak w PDF wilgotności</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Ponowna ocena: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Łącznie pomiarów:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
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
        <translation>Kopia zapasowa wykonana.
%1
Powodzenie</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Kopia zapasowa nie powiodła się.
Błąd</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Przywracanie nie powiodło się.
Błąd</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Przywracanie zakończone.
%1
Powodzenie
Uruchom program ponownie...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (wyłączony)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Tryb odzyskiwania pozostawił rejestrację bez zmian: zapisanej w ten sposób nie dałoby się ponownie otworzyć (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Odzyskiwanie naliczyło %1 pomiarów. Ostatnie dwa słowa danych nigdy nie są liczone, więc ucięty plik traci swoje ostatnie próbki.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Odzyskiwanie naliczyło %1 pomiarów: pomiar %2 to wymazana pamięć, więc liczenie kończy się przed nim.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Odzyskiwanie naliczyło %1 pomiarów: pomiar %2 zawiera słowo, które nigdy nie zostało zapisane, więc liczenie kończy się przed nim.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Odzyskiwanie naliczyło %1 pomiarów, tam gdzie rejestrator wskazuje koniec swoich próbek: słowa po nich to jego konfiguracja, na której zapisuje.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Odzyskiwanie naliczyło %1 pomiarów do wymazanej pamięci, ale ten rejestrator zapisuje na swojej konfiguracji i żadna zachowana liczba nie wskazuje, gdzie kończą się jego pomiary: ostatnie z nich mogą być słowami jego konfiguracji. Wpisz liczbę pomiarów, które zarejestrował.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>Zegar tego komputera wskazuje %1, ale dziennik audytu zawiera późniejszy czas, %2. Konta są oceniane według późniejszego czasu, według którego to konto wygasło, dopóki administrator się nie zaloguje i nie potwierdzi prawidłowego czasu.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>Dziennik audytu zawiera czas późniejszy niż zegar tego komputera: %1, podczas gdy zegar wskazuje %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Jeśli zegar tego komputera jest prawidłowy, potwierdź to: potwierdzenie zostanie zapisane w dzienniku audytu, a daty wygaśnięcia i daty haseł będą odtąd oceniane według tego zegara.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Potwierdź czas</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>znajdujący się tam plik zawiera inną rejestrację, która została zachowana</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>Rejestrator nie może zapisać znaków %1 w swoim haśle: hasło nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Plik %1 już istnieje. Zawiera inną rejestrację, nie tę ani jej wcześniejszą część, albo żadnej możliwej do odczytania. Zastąpić go?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>Rejestrator nie może zapisać znaków %1; zostały pominięte.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Tryb odzyskiwania pozostawił początek pusty: z bieżącą datą i godziną jako początkiem nie dałoby się ponownie otworzyć rejestracji (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>BRAK ODCZYTU</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>znalazłby się na dysku rejestratora</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Nie zapisano (plik danych na dysku rejestratora, użyj Zapisz jako w %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Wybierz rejestratory, które obejmuje raport.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Raport wielu rejestratorów obejmuje tylko rejestratory q7LcdMu, a %1 nim nie jest. Wybierz wyłącznie rejestratory q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>zawiera więcej niż %1 bajtów, które może mieć plik tego rodzaju</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>jego nazwa urządzenia nie jest nazwą modelu rejestratora</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>jego interwał pomiarowy %1 s jest dłuższy niż 100 dni</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>liczy %1 próbek w pamięci o rozmiarze %2, plik zawiera %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>liczy %1 próbek (%2 słów) w pamięci o rozmiarze %3 słów, plik zawiera %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>zawiera %1 próbek bez interwału pomiarowego</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>jej pierwsza próbka nie ma prawidłowej daty</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>jego próbki sięgałyby poza rok 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>plik zawiera %1 bajtów, mniej niż jego konfiguracja o rozmiarze %2 bajtów</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>liczy %1 próbek, plik zawiera %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>jego bajt typu %1 należy do innej rodziny rejestratorów, nie %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>Rejestracja z %1 jest uszkodzona: %2. Pokazane są tylko zawarte w niej próbki; Rejestrator &gt; Tryb odzyskiwania może ją naprawić.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 nie zawiera żadnej próbki.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Brakuje odczytów z %1: niektóre próbki nie mają odczytu jednego z kanałów. Brakujące odczyty są pomijane we wszystkich wartościach i pokazywane jako przerwy i puste komórki.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 nie zapisał żadnego odczytu temperatury wewnętrznej.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 nie zapisał żadnego odczytu temperatury zewnętrznej.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 nie zapisał żadnego odczytu temperatury otoczenia.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 nie zapisał żadnego odczytu wilgotności.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 nie zapisał żadnego odczytu światła.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 nie zapisał żadnego odczytu temperatury.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Format pomiarów z %1 jest nieznany, więc ich wartości nie są wyświetlane.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>nic w pliku nie wskazuje, czy jest to własny plik rejestratora, czy obcięta kopia, więc jego próbki od próbki %1 mogą nie być w swoich czasach</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>nie można odczytać zrzutu</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>nie udało się ponownie odczytać pliku danych rejestratora</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>odczytana konfiguracja różni się od zapisanej</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>odczytana konfiguracja różni się w: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>PDF rejestratora różni się od zapisanego</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>zegar rejestratora nie odpowiedział lub odbiega o 3 s lub więcej</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>interwał</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>opóźnienie startu</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>opóźnienie zatrzymania</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>czas startu</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>czas zatrzymania</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>poziomy alarmów</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>opóźnienia alarmów</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>włączone alarmy</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numer seryjny</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>password</source>
        <translation>hasło</translation>
    </message>
</context>
</TS>
