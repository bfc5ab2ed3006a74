<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>no se pudo escribir una copia del archivo en %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
&lt;p&gt;1.26.02 - 14/12/2026: primera versión para Debian: registradores q7Lcd detectados como unidades USB, leídos, configurados y verificados + informe PDF propio del registrador + Preferencias con temas de gráfico, opciones de guardado automático y perfiles de configuración + Cargar plantilla + administración de usuarios con registro de auditoría.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Desarrollado por el equipo de software de Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Error del registrador (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Error del registrador (%%H.R.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Error de tendencia (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Error de tendencia (%%H.R.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Error tras el ajuste (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Error tras el ajuste (%%H.R.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendencia tras el ajuste (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendencia tras el ajuste (%%H.R.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humedad (%%H.R.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Error (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Error (%%H.R.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>No se puede abrir el archivo de referencia: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>No hay muestras de referencia en: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 líneas dañadas omitidas en: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha &amp; Hora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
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
        <translation>La imagen falta o no es una imagen JPEG: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Línea de la plantilla del certificado con un tamaño de letra fuera de 1 a 300 puntos: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>La plantilla del certificado no fija un tamaño de letra válido para los títulos de la tabla.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>La carpeta de certificados no existe: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>El registrador no tiene número de serie con el que nombrar su certificado.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>No hay plantilla de certificado: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Antes del ajuste</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Después del ajuste</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Indicación T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referencia T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Indicación T.amb.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Indicación HR</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referencia HR</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>La biblioteca PDF rechazó el certificado (error 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>No se pudo crear el certificado.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>El certificado no se escribió: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Criterios de aceptación</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Informe de calibración auto: ¡detenido!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Iniciando el proceso automático de certificado de calibración...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>No hay ningún registrador abierto.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Seleccionar registrador:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Se cerraron registradores durante la ejecución.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Fijar antes del ajuste:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>No se pudo obtener del servidor la calibración de %1.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Sin respuesta de calibración del servidor para %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Fijar después del ajuste:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Fijar ajuste:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Comprobar resultados:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Una meseta de %1 está fuera de su límite o no se ajustó.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Crear certificado de calibración:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Informe de calibración auto: ERROR...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Informe de calibración auto: terminado...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>El registro del registrador no se solapa con el de la referencia.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Un ajuste necesita al menos tres mesetas seleccionadas en las que el registrador estuviera estable.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>El número de serie no es un nombre de archivo válido: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>No se puede escribir el archivo de resultados: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>El servidor envió la solicitud a una dirección no protegida.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>No se puede acceder al servidor: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>El servidor respondió con un error: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>La respuesta del servidor es de un tipo inesperado: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Este nombre de archivo no se acepta: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>La descarga no se puede guardar: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>No hay ninguna dirección protegida del servidor del fabricante.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>no se pudo escribir el almacén de ajustes</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registrador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuevo archivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nueva versión de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Comprobar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Actualización de firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Obteniendo el firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Esperando el reinicio del registrador...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar la actualización de firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>El registrador no está conectado.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Desconecte primero los demás registradores de este tipo.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>No se pudo hacer copia de seguridad de los datos del registrador: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transferir firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registrador</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>La solicitud de actualización no se pudo escribir en el registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfiriendo firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>No se pudo escribir la orden del reloj.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurando el registrador...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>No se pudo leer la copia de seguridad: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>No se pudo reconfigurar el registrador; su copia de seguridad es </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Actualización terminada...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>No se puede crear un archivo temporal para el PDF del registrador; su copia de seguridad es </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Ya hay una subida en curso.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>La dirección del servidor de certificados no es válida: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>La carpeta del servidor de certificados no es válida: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>No hay nada que subir.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Este nombre de archivo no se puede enviar al servidor: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Este archivo no se puede leer: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>La subida no se puede iniciar.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>La subida de %1 falló: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>La subida no se puede iniciar: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Esta página muestra la web del fabricante: noticias, actualizaciones de software y ayuda para sus registradores.

No hay ninguna dirección configurada para esta instalación. Defina &quot;makerServerAddress&quot; (una dirección https) en Quorv/QuorvManagerInstall.conf, en la carpeta de configuración del sistema (/etc/xdg), o escriba una dirección https en el archivo &quot;url.txt&quot; junto al programa.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>No se puede mostrar la página de inicio: no se pudo cargar su vista web.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Asegúrese de elegir la zona horaria local correcta.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para cambiar la zona horaria, vaya a &quot;Preferencias&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Muestras</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Inicio / Parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opciones LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar Temp./30s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmas</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar Temp./Hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequeña</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Rangos PDF</translation>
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
        <translation>Fijar Máx / Mín</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Recargar registrador: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Archivos guardados con el número de serie del registrador, la descripción de otro registrador nombra los mismos archivos:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Los archivos se guardaron correctamente:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>su nombre sale de la carpeta base</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Estos archivos del guardado automático no se escribieron:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>No se pueden pedir las fechas de calibración para este número de serie: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Fechas de calibración no recibidas: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>No se pueden enviar las fechas de calibración para este número de serie: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Las fechas de calibración no se actualizaron: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Esta descripción no se puede enviar al servidor: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>La descripción del certificado no se actualizó: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descripción del certificado de calibración actualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Fechas del certificado de calibración actualizadas:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>No se puede pedir el archivo de calibración para este número de serie: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener el archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Archivo de calibración no recibido: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>El archivo de calibración del servidor no es el de este registrador: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>El archivo de calibración llegó para un registrador que ya no está seleccionado: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Archivo de calibración no encontrado en el servidor.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>No hay servidor del fabricante definido para esta instalación.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Información de actualización no encontrada en el servidor:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicación está actualizada: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Esta nueva versión está disponible: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>¿Desea esta actualización?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>El programa de actualización se guardó; instálelo desde allí: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>La actualización falló: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Lista de firmware no recibida: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware no recibido: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Este nombre de archivo no se puede enviar al servidor: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Este registro no tiene archivo de datos que guardar.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Ningún servicio de secretos responde: la contraseña del servidor de certificados solo se guarda durante esta sesión.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>El registrador en %1 no se lee: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Los ajustes no se guardaron: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>No hay ninguna clave del fabricante instalada, por lo que no se puede comprobar el programa de actualización.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>El programa de actualización no es el que firmó el fabricante.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>No se puede leer el archivo de la serie de temperatura: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>No se puede leer el archivo de la serie de humedad: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>El archivo de la serie de temperatura es más corto que su cabecera: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>El archivo de la serie de temperatura tiene el formato antiguo, que no se puede combinar: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>El archivo de la serie de temperatura no registra humedad: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>La carpeta de destino no existe: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>No se puede escribir el archivo combinado: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>No se pueden leer los archivos de texto que se van a combinar: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>El registrador %1 se cerró antes de su guardado automático: no se guardó nada de su registro.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>El registro de quién escribió cada archivo, %1, no se puede leer ni escribir. Mientras no se pueda, un archivo solo cuenta como de un registro si esta sesión lo escribió para ese registro o si el propio archivo lo muestra; cualquier otro archivo se conserva, y los archivos del registro toman a su lado un nombre numerado.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>No se guardó nada del registrador %1: esta carpeta base no existe: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Fijar contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduzca la nueva contraseña</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Introduzca otra vez la nueva contraseña</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longitud máxima de la contraseña: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Este registrador / archivo está protegido por contraseña.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
        <translation>Hora/Fecha (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Lecturas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no fijado</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificación &amp; Configuración</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumen / Estadísticas         Archivo creado el:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Un solo uso Temp.int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Duración viaje conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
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
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de muestras:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado el:</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuera de esp.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no fijado</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo dentro de esp.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Calibración vence:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Este q7Lcd con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F) ha sido calibrado en la cámara de calibración de Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaración de exactitud: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>El equipo de referencia usado es trazable al National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humedad %H.R.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso Temp/Hum</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso Temp.ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso Temp.int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este q7Lcd tiene una exactitud de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Este q7Lcd con una exactitud de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F) ha sido calibrado en la cámara de calibración de Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd tiene una exactitud de ±0.2°C de -40°C a +80°C y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este q7Lcd tiene una exactitud de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este q7Lcd tiene una exactitud de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso Temp.int/Hum</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Este q7Mu con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F) ha sido calibrado en la cámara de calibración de Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7HT con una exactitud de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q7MuH con una exactitud típ. de humedad relativa de 1.8 %RH de 0 a 100%RH, tiempo de respuesta (T63%) 4s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu con una exactitud típ. de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), tiempo de respuesta (T63%) 2s y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Estado de alarmas/Estadísticas</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador inteligente multiuso</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Este uDek con una exactitud de +/-0.5°C de -40°C a -10°C, +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) y una resolución de 0.01°C (°F) ha sido calibrado en temperatura en la cámara de calibración de Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Este q7Lcd con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F) ha sido probado en la cámara climática de Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo Quorv de tratamiento térmico viral    Archivo creado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Informe de calidad             Archivo creado el:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Archivo creado por:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>El equipo de referencia usado es trazable al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q7Lcd con una exactitud típ. de humedad relativa de 1.8 %RH de 0 a 100%RH, tiempo de respuesta (T63%) 4s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inicio del ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin del ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duración del ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Registradores:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Más alto:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Más bajo:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Puntos altos &amp; bajos</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Puntos calientes &amp; fríos</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este informe se generó con los siguientes datos brutos:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Muestras alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interna:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externa:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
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
        <translation>dic</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>El registro de %1 está dañado: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Faltan algunas lecturas de %1.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Véanse las notas en la página %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>SIN LECTURA</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha &amp; Hora</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humedad interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humedad (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>la imagen no se pudo codificar</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Mín.:</translation>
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
        <translation>ERROR: Acceso denegado: Producción</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Esperando el n.º de serie del código de barras</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Registro: ERROR</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>el PDF del registrador no se puede leer</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>el gráfico no se puede escribir</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leer sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
¡¡¡Este registrador no está configurado!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERROR de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERROR de humedad = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Fecha y hora del registrador=%1
es incorrecta: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Comprobar versión: ERROR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Error de tipo de registrador. Plantilla=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Cargar plantilla: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obtener del servidor los ajustes de calibración</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERROR: archivo de calibración no encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registrador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doble comprobación...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Apagar registrador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Carpeta base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crear subcarpeta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Fecha (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nombre de archivo tras el separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - la mayoría de lugares&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora actual en el lugar indicado:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV de Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal de Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energía de activación MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Retardo del botón Start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desactivar actualización auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al detectar un registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Elegir pestaña</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Añadir fecha y hora al nombre de archivo.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Guardar QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pitido botón</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pitido alarma</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Color / Grosor / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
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
        <translation>Alarma muy alta</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarma alta</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarma muy baja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajustado a pantalla</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de serie (multienlace)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo líneas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo relleno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opciones de datos:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Añadir especificaciones</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Añadir alarmas</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Añadir estadísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sin colores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto en color</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fondo en color</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multienlace por fecha y hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multienlace desde la primera muestra</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Color / Grosor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Rangos X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Rango manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Tomar rango del gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X inicio</translation>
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
        <translation>Y Máx (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y Mín (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Máx (%H.R.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Mín (%H.R.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opciones PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Añadir datos al PDF generado por esta aplicación</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Añadir MKT en el informe de selección múltiple</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir el PDF al crearlo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo datos brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forzar LCD encendido</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Calibración antes del ajuste (guardar archivo de calibración en la ruta xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ruta de ajustes de Usuario / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Dirección del servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuario FTP de CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Contraseña FTP de CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfiles</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Archivo de plantilla:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar todo</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora actual en el lugar indicado: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ruta de calibración</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ruta de Usuario / Admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie la aplicación, por favor.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>La energía de activación debe ser un número positivo (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>el archivo de plantilla falta o no es un archivo de datos de registrador</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfiles</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfiles</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>No se pudieron guardar los perfiles: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>No se pudo abrir el archivo de perfiles: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Este archivo no contiene perfiles: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Algunos perfiles importados no se pueden usar tal cual:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>¿Importarlos de todos modos?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>el identificador supera %1 bytes y se corta a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>T. interna</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. externa</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>H.R. interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interna</translation>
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
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> T. int.</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Muy alta, retardo consecutivo antes de alarma:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Muy alta, retardo total antes de alarma:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Muy alta, fuera de especificación:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarma alta:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Alta, retardo consecutivo antes de alarma:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Alta, retardo total antes de alarma:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Alta, fuera de especificación:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarma baja:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Baja, retardo consecutivo antes de alarma:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Baja, retardo total antes de alarma:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Baja, fuera de especificación:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Muy baja, retardo consecutivo antes de alarma:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Muy baja, retardo total antes de alarma:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Muy baja, fuera de especificación:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no fijado</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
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
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de muestras:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duración de registro:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Calibración vence:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Calibración ajustada:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Unidad hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidad lux:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Rango de luz:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificación &amp; Configuración</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Muestras alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tiempo dentro de especificaciones:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descargado el:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Cuentakilómetros:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no fijado</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>Máx.T.%1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>Mín.T.%1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>Med.T.%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>Máx.H.%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>Mín.H.%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>Med.H.%1</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Plantilla n.º %1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Sin datos...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>Una contraseña tiene al menos 8 caracteres, entre ellos un dígito y una letra mayúscula. Debe ser distinta del nombre de usuario y de la contraseña actual y la anterior.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Administración de usuarios: nueva contraseña.
Introduzca la contraseña anterior y dos veces la nueva.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Administración de usuarios: nueva contraseña.
Elija la contraseña del administrador.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Introduzca dos veces la misma contraseña nueva.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>La contraseña anterior no es correcta.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Inicio de sesión de administración de usuarios</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Nuevo archivo oRik...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>no se pudo escribir el archivo de comandos %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>la unidad del registrador no tiene la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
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
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenido del registrador para temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenido del registrador para humedad:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: su registro empezaría después del año 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>su registro empezaría después del año 2099</translation>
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
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenido del registrador para temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenido del registrador para ambiente:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenido del registrador para humedad:</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(máx. %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>No hay instalada ninguna clave del fabricante para el firmware: se rechazan las imágenes del servidor.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>La firma del manifiesto del firmware no es la del fabricante.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>No hay ningún servidor del fabricante configurado.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>No se pudo obtener la lista de firmware.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>El servidor no indicó ninguna imagen de firmware para este registrador: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>No se pudo obtener el manifiesto del firmware.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>No se pudo obtener la firma del manifiesto del firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>No se pudo obtener la imagen del firmware: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>La imagen del firmware no es la que firmó el fabricante: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>No hay carpeta para el firmware descargado.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>No se pudo guardar la imagen del firmware: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Registro HEX mal formado o truncado: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Error de suma de comprobación en un registro HEX: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>El archivo HEX no tiene registro final.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>La imagen tiene %1 bytes; una imagen %2 tiene %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>La suma de comprobación de la imagen es incorrecta.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>La imagen no es para esta familia de registradores (código %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>El firmware %1 no funciona en esta generación de registradores.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>No se puede leer el archivo de firmware: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>El archivo es demasiado grande para una imagen de firmware.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>No se pudo escribir el comando: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>No se pudo escribir el firmware: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>El archivo de datos del registrador no es un archivo &quot;.QRV&quot;: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>No es un archivo &quot;.hex&quot;: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>No se pudo escribir la imagen: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Un archivo HEX debe convertirse antes de cargarlo.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>El archivo de instalación %1 existe, pero esta cuenta no puede leerlo completo: %2.

El programa no se inicia sin él. Quien instaló el programa puede reparar el archivo o sus permisos.</translation>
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
        <translation>Luz int.</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuración / Alarmas</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>con retardo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Rearme manual de alarmas</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botón Stop activo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Hora de inicio auto</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Hora de parada auto</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Inicio manual con retardo</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Inicio auto por temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a demanda</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD siempre encendido</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinicio manual activo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Duración de registro</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT activo</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Calibración vence:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaje actual</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viajes máx. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Actualizar fechas de calibración</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Reinicios</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Añadir / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar y actualizar datos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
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
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / Archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo recuperación</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reevaluar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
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
        <translation>Crear nuevo archivo q7Lcd</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar archivo Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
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
        <translation>Cerrar este archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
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
        <translation>Crear nuevo archivo q7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Fijar todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Restablecer todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Fijar todas las primeras calibraciones</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Restablecer todas las primeras calibraciones</translation>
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
        <translation>Obtener calibración de la nube</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir archivo de calibración</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Pestaña Producción</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote PDF</translation>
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
        <translation>Copia de seguridad Usuario / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar Usuario / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Fijar todo antes del ajuste</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Restablecer todo antes del ajuste</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Fijar todo después del ajuste</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Restablecer todo después del ajuste</translation>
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
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verificando registrador: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>La hora de inicio automático ya pasó.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>La hora de parada automática ya pasó.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Solo se puede configurar un registrador conectado: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuración fallida, registrador: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verificación fallida, registrador: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Listo, desconecte el registrador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Tenga en cuenta que ha elegido opciones de inicio que pueden ocurrir después de alcanzar la hora de parada automática, que termina el registro.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta carpeta base no existe: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>La plantilla elegida no corresponde al dispositivo actual: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>No hay servidor de documentos definido para esta instalación.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>El registro de auditoría no se puede escribir, así que esto no se hizo: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Acceso denegado: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste activo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Puntos de calibración (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Borr.</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Obtener, fijar &amp; configurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation># Puntos:</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabla de consulta de la cámara</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posición de referencia</translation>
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
        <translation>Vuelva a conectar el registrador para actualizar los datos.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Poner el registrador en modo Admin.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Poner el registrador en modo Usuario.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ruta hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ruta temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ruta final:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir archivos de calibración</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Este archivo de calibración no se puede leer o está dañado: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Escribir la calibración en el registrador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Borrar la calibración del registrador: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Los nuevos coeficientes de calibración se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>La carpeta de archivos de calibración no existe: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Este ID no puede nombrar un archivo: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>No se pudo escribir el archivo de calibración: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sin solicitud</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 mayúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID de empleado:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>La cuenta caduca:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>¿Activo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Caducidad contraseña (días):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Tras caducar la contraseña, la cuenta puede ser desbloqueada por:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Añadir mensaje al registro de auditoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tiempo antes de cerrar sesión (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Producción por lotes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ruta de producción</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lector de códigos de barras activo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registrador</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Guardar QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar PDF del registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Comprobar versión de firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Comprobar # reinicios</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leer sensor (Mín/Máx, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Comprobar fecha y hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Limpiar calibración</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obtener calibración del servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posición cal.</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar el proceso de calibración</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar curvas de ref. y registrador</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primera calibración</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Antes del ajuste</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Después del ajuste</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Ruta xRV:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arch.Ref.T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arch.Ref.H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ruta PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidad +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Puntos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitud +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/tMax</translation>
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
        <translation>Ajus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Comprobar actualización</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crear declaración</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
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
        <translation>Tomar de config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaraciones por lote</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Declaración desde QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaración para lote</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Informe térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Comprobar CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leer CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Actualizar QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincronizar RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener el archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Tablas de consulta de la cámara no tomadas: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Número no válido: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Número de puntos no válido: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir archivo de calibración de referencia</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ruta de calibración de registradores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ruta PDF del informe de calibración</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Los criterios del informe no son números válidos.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Resultados escritos: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>No hay ningún registrador abierto.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>El archivo de calibración no se escribió en %1 para %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certificado escrito: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>su nombre sale de la carpeta base</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>el registro no tiene archivo de datos junto al que exportar; guárdelo primero</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Estos archivos no se escribieron:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Estos archivos no se abrieron:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>no es un archivo de datos (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>el archivo está dañado o cortado</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>no es un archivo de datos de un registrador conocido</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Guardado con el número de serie del registrador, la descripción de otro registrador nombra el mismo archivo:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>El archivo no se guardó: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Archivos de texto (*.txt);;Archivos Excel (*.csv);;Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar archivo como...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>La lista de registradores cambió mientras tanto; no se guardó nada.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>No se guardó nada: el nombre debe terminar en .qrv, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>no se puede escribir un informe de viaje para este registrador</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>este usuario no puede guardar archivos</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Guardado antes de configurar:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>Las %1 muestras del registrador %2 no se pudieron guardar (%3). Configurar las borra. ¿Configurar de todos modos?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>no hay ningún gráfico dibujado</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico al portapapeles.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>No guardado (no hay formato de archivo de datos para este registrador): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>No guardado (registrador conectado, use Guardar como): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>No guardado (aún no hay archivo de datos, use Guardar como): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>No guardado (acceso denegado): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Error al guardar: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>no es un volcado de memoria de registrador</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>sin derecho a guardar archivos</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Este archivo ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>el archivo de datos junto a él se conservó</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>No se encontró prueba de producción para %1</translation>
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
        <translation>%1 Ruta de registradores de temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Ruta de registradores de humedad</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Ruta de fusión final</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Registradores distintos: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 registros de temperatura sin registro de humedad omitidos: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Archivos de texto de registradores distintos, no fusionados: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Fusionado: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Mostrado completo, no hay archivo de datos que releer: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>El número de muestras debe ser un número entero mayor que 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>La memoria no guarda más de %1 muestras.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>El inicio debe ser una fecha y hora como dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>no se pudo escribir el informe</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obtener fechas de calibración: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>El archivo de calibración del servidor no se puede leer: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Listo: conecte un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Listo: conecte un registrador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Seleccionar una plantilla</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Demasiadas contraseñas incorrectas. Vuelva a intentarlo en %1 segundos.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>No se puede acceder a la carpeta de administración de usuarios.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>El archivo de usuarios no se puede leer.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Falta el archivo de usuarios, pero la carpeta contiene un registro de auditoría.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>El archivo de usuarios se modificó fuera del programa.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>ADVERTENCIA: este registro de auditoría se modificó fuera del programa, desde la entrada %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>El registro de auditoría no se puede escribir, así que nadie puede iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuario: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Nadie puede iniciar sesión hasta que se pueda leer de nuevo o se restaure desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ruta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ruta de restauración</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya está en uso: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Este ID de empleado ya está en uso: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Enviar al servidor de certificados los últimos certificados escritos</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>No se ha escrito ningún certificado para subir.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>No hay ningún servidor de certificados definido en las preferencias.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Ya hay una subida en curso.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Subir certificado de calibración:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certificados subidos.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Error FTP: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Contraseña de la cuenta %1 del servidor de certificados:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>el nivel de alarma %1 (%2) debe estar por encima del nivel de alarma %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>el nivel de alarma %1 (%2) está fuera del rango del sensor</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>No se escribió nada en el registrador.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>No se puede crear un archivo temporal para el PDF del registrador.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 de %2 caracteres como máximo</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Desactivar la administración de usuarios...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>No se escribió nada en el registrador: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>Las %1 muestras del registrador %2 se han guardado en %3. Al configurar se borran del registrador. ¿Configurar ahora?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Rango permitido: %1 a %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>ADVERTENCIA: el registro de auditoría o el archivo de usuarios no superó la comprobación:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>El registro de auditoría o el archivo de usuarios no superó la comprobación. Solo un administrador puede iniciar sesión hasta que se restaure la carpeta o se reconozca el daño.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Nombre de usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>El registro de auditoría o el archivo de usuarios no superó la comprobación:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Restaure la carpeta desde una copia de seguridad o reconozca el daño: el reconocimiento se escribe en el registro de auditoría y la carpeta se toma entonces tal como está.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>¿Desactivar la administración de usuarios? A partir del próximo inicio nadie inicia sesión y no se escribe nada en el registro de auditoría.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>La administración de usuarios sigue activada: no se puede escribir el archivo de usuarios.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>La administración de usuarios queda desactivada a partir del próximo inicio.
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Detenido, listo para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (archivo)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no fijado</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Los cambios de la pestaña «Configurar» se han conservado para %1; llegan al registrador cuando se configura.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Marque un modo de inicio (%1, %2 o %3) para configurar el registrador.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Registrador conectado en %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Archivo nuevo, aún no guardado</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>La instalación impone la administración de usuarios, pero no indica ninguna carpeta de la administración de usuarios (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>La carpeta de la administración de usuarios no contiene ningún archivo de usuarios, y la instalación no permite allí un primer inicio (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>La administración de usuarios está activada, pero esta instalación no tiene clave de integridad, por lo que nadie puede iniciar sesión.

Asigne al valor de instalación &quot;userAdminKey&quot; de /etc/xdg/Quorv/QuorvManagerInstall.conf un valor aleatorio de al menos %1 bytes, por ejemplo la salida de &quot;openssl rand -hex 32&quot;, el mismo en cada puesto que comparta la carpeta de la administración de usuarios.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Inicio de sesión de un administrador para la restauración</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Solo un administrador de la copia de seguridad puede restaurarla: nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Fijar inicio del informe</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Fijar fin del informe</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ajustar el rango del gráfico al PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ajustar el rango del gráfico al PDF de humedad</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reevaluación: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de muestras:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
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
        <translation>Copia de seguridad realizada.
%1
Correcto</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Error en la copia de seguridad.
Error</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Error en la restauración.
Error</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Restauración realizada.
%1
Correcto
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (desactivado)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>El modo recuperación dejó el registro como estaba: guardado así, no se podría volver a abrir (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>La recuperación contó %1 muestras. Las dos últimas palabras de los datos nunca se cuentan, así que un archivo cortado pierde sus últimas muestras.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>La recuperación contó %1 muestras: la muestra %2 es memoria borrada, así que el recuento termina antes de ella.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>La recuperación contó %1 muestras: la muestra %2 contiene una palabra que nunca se escribió, así que el recuento termina antes de ella.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>La recuperación contó %1 muestras, donde el registrador indica el fin de sus muestras: las palabras siguientes son su configuración, sobre la que registra.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>La recuperación contó %1 muestras hasta la memoria borrada, pero este registrador registra sobre su configuración y ningún recuento guardado indica dónde terminan sus muestras: las últimas pueden ser palabras de su configuración. Introduzca el número de muestras que registró.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>El reloj de este equipo marca %1, pero el registro de auditoría contiene una hora posterior, %2. Las cuentas se juzgan por la hora posterior, en la que esta cuenta ya ha caducado, hasta que un administrador inicie sesión y confirme la hora correcta.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>El registro de auditoría contiene una hora posterior al reloj de este equipo: %1, mientras que el reloj marca %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Si el reloj de este equipo es correcto, confírmelo: la confirmación se escribe en el registro de auditoría, y a partir de entonces las fechas de caducidad y de contraseña se juzgan según este reloj.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Confirmar la hora</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>el archivo que hay allí contiene otro registro, que se ha conservado</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>El registrador no puede guardar los caracteres %1 en su contraseña: la contraseña no se ha cambiado.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>El archivo %1 ya existe. Contiene otro registro, ni este ni una parte anterior de él, o ninguno que se pueda leer. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>El registrador no puede guardar los caracteres %1; se han omitido.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>El modo recuperación dejó el inicio vacío: con la fecha y la hora actuales como inicio, el registro no se podría volver a abrir (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>SIN LECTURA</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>quedaría en la unidad de un registrador</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>No guardado (archivo de datos en la unidad de un registrador, use Guardar como en %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Seleccione los registradores que cubre el informe.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>El informe multirregistrador cubre solo registradores q7LcdMu, y %1 no lo es. Seleccione solo registradores q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>contiene más de los %1 bytes que puede tener un archivo de su tipo</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>su nombre de dispositivo no es el nombre de un modelo de registrador</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>su intervalo de muestreo de %1 s supera los 100 días</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>cuenta %1 muestras en una memoria de %2, el archivo contiene %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>cuenta %1 muestras (%2 palabras) en una memoria de %3 palabras, el archivo contiene %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>contiene %1 muestras sin intervalo de muestreo</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>su primera muestra no tiene una fecha válida</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>sus muestras irían más allá del año 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>el archivo contiene %1 bytes, menos que su configuración de %2 bytes</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>cuenta %1 muestras, el archivo contiene %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>su byte de tipo %1 es de otra familia de registradores, no %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>El registro de %1 está dañado: %2. Solo se muestran las muestras que contiene; Registrador &gt; Modo recuperación puede repararlo.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 no contiene ninguna muestra.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Faltan lecturas de %1: algunas muestras no tienen lectura de un canal. Las lecturas que faltan se excluyen de todas las cifras y se muestran como huecos y celdas vacías.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 no registró ninguna lectura de temperatura interna.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 no registró ninguna lectura de temperatura externa.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 no registró ninguna lectura de temperatura ambiente.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 no registró ninguna lectura de humedad.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 no registró ninguna lectura de luz.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 no registró ninguna lectura de temperatura.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>El formato de las muestras de %1 es desconocido, así que sus valores no se muestran.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>nada en el archivo indica si es el archivo propio del registrador o una copia recortada, por lo que sus muestras desde la muestra %1 pueden no estar en sus horas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>el volcado no se puede leer</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>no se pudo volver a leer el archivo de datos del registrador</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>la configuración leída difiere de la escrita</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>la configuración leída difiere en: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>el PDF del registrador difiere del escrito</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>el reloj del registrador no respondió o tiene un desvío de 3 s o más</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>retardo de inicio</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>retardo de parada</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>hora de inicio</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>hora de parada</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>niveles de alarma</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>retardos de alarma</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>alarmas activadas</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
</context>
</TS>
