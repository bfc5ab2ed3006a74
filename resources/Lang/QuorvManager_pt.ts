<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>não foi possível escrever uma cópia do ficheiro em %1</translation>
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
&lt;p&gt;1.26.02 - 14/12/2026: primeira versão para Debian: registadores q7Lcd detetados como unidades USB, lidos, configurados e verificados + relatório PDF próprio do registador + Preferências com temas de gráfico, opções de gravação automática e perfis de configuração + Carregar modelo + administração de utilizadores com trilha de auditoria.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Desenvolvido pela equipa de software da Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Erro do registador (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Erro do registador (%%U.R.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Erro de tendência (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Erro de tendência (%%U.R.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Erro após ajuste (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Erro após ajuste (%%U.R.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendência após ajuste (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendência após ajuste (%%U.R.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humidade (%%U.R.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Erro (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Erro (%%U.R.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Não é possível abrir o ficheiro de referência: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Sem amostras de referência em: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 linhas danificadas ignoradas em: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; Hora</translation>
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
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>A imagem falta ou não é uma imagem JPEG: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Linha do modelo de certificado com um tamanho de letra fora de 1 a 300 pontos: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>O modelo de certificado não define um tamanho de letra válido para os títulos da tabela.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>A pasta de certificados não existe: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>O registador não tem número de série para nomear o seu certificado.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Sem modelo de certificado: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Antes do ajuste</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Após o ajuste</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Indicação T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referência T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Indicação T.amb.</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Indicação HR</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referência HR</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>A biblioteca PDF recusou o certificado (erro 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Não foi possível criar o certificado.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>O certificado não foi escrito: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Critérios de aceitação</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Relatório de calibração auto: parado!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>A iniciar o processo automático de certificado de calibração...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Nenhum registador está aberto.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Selecionar registador:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Registadores foram fechados durante a execução.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Definir antes do ajuste:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Não foi possível obter do servidor a calibração de %1.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Sem resposta de calibração do servidor para %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Definir após o ajuste:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Definir ajuste:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Verificar resultados:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Um patamar de %1 está fora do seu limite ou não foi ajustado.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Criar certificado de calibração:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Relatório de calibração auto: ERRO...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Relatório de calibração auto: concluído...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>A gravação do registador não se sobrepõe à da referência.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Um ajuste precisa de pelo menos três patamares selecionados em que o registador esteve estável.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>O número de série não é um nome de ficheiro válido: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Não é possível escrever o ficheiro de resultados: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>O servidor enviou o pedido para um endereço não protegido.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Não é possível contactar o servidor: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>O servidor respondeu com um erro: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>A resposta do servidor é de um tipo inesperado: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Este nome de ficheiro não é aceite: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>A transferência não pode ser guardada: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Nenhum endereço protegido do servidor do fabricante está definido.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>A resposta do servidor é demasiado grande.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>não foi possível escrever o armazenamento das definições</translation>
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
        <translation>Tipo de registador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versão de firmware atual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Novo ficheiro de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nova versão de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização de firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>A obter o firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>A aguardar o reinício do registador...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização de firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>O registador não está ligado.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Desligue primeiro os outros registadores deste tipo.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Não foi possível fazer cópia de segurança dos dados do registador: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transferir firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registador</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Não foi possível escrever o pedido de atualização no registador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>A transferir firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Não foi possível escrever o comando do relógio.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>A reconfigurar o registador...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Não foi possível ler a cópia de segurança: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Não foi possível reconfigurar o registador; a sua cópia de segurança é </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Não é possível criar um ficheiro temporário para o PDF do registador; a sua cópia de segurança é </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Já está em curso um envio.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>O endereço do servidor de certificados não é válido: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>A pasta do servidor de certificados não é válida: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Não há nada a enviar.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Este nome de ficheiro não pode ser enviado ao servidor: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Este ficheiro não pode ser lido: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>O envio não pode ser iniciado.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>O envio de %1 falhou: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>O envio não pode ser iniciado: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Esta página mostra o sítio web do fabricante: notícias, atualizações de software e ajuda para os seus registadores.

Não está definido nenhum endereço para esta instalação. Defina &quot;makerServerAddress&quot; (um endereço https) em Quorv/QuorvManagerInstall.conf, na pasta de configuração do sistema (/etc/xdg), ou escreva um endereço https no ficheiro &quot;url.txt&quot; junto ao programa.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Não é possível mostrar a página inicial: não foi possível carregar a sua vista web.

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
        <translation>Certifique-se de escolher o fuso horário local correto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para alterar o fuso horário, vá a &quot;Preferências&quot;</translation>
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
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Registos</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Início / Paragem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opções LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar Temp./30s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar Temp./Hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequena</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Intervalos PDF</translation>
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
        <translation>Definir Máx / Mín</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Recarregar registador: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Ficheiros guardados com o número de série do registador, a descrição de outro registador nomeia os mesmos ficheiros:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Os ficheiros foram guardados com sucesso:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>o seu nome sai da pasta base</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Estes ficheiros da gravação automática não foram escritos:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>As datas de calibração não podem ser pedidas para este número de série: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Datas de calibração não recebidas: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>As datas de calibração não podem ser enviadas para este número de série: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>As datas de calibração não foram atualizadas: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Esta descrição não pode ser enviada ao servidor: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>A descrição do certificado não foi atualizada: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrição do certificado de calibração atualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Datas do certificado de calibração atualizadas:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>O ficheiro de calibração não pode ser pedido para este número de série: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter o ficheiro de calibração do servidor: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Ficheiro de calibração não recebido: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>O ficheiro de calibração do servidor não é o deste registador: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>O ficheiro de calibração chegou para um registador que já não está selecionado: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Ficheiro de calibração não encontrado no servidor.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Nenhum servidor do fabricante está definido para esta instalação.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informação de atualização não encontrada no servidor:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicação está atualizada: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Esta nova versão está disponível: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Deseja esta atualização?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>O programa de atualização foi guardado; instale-o a partir daí: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>A atualização falhou: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Lista de firmware não recebida: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Firmware não recebido: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Este nome de ficheiro não pode ser enviado ao servidor: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Esta gravação não tem ficheiro de dados a guardar.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Nenhum serviço de segredos responde: a palavra-passe do servidor de certificados é guardada apenas para esta sessão.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>O registador em %1 não é lido: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>As definições não foram guardadas: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Não está instalada nenhuma chave do fabricante, pelo que o programa de atualização não pode ser verificado.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>O programa de atualização não é o que o fabricante assinou.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Não é possível ler o ficheiro da série de temperatura: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Não é possível ler o ficheiro da série de humidade: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>O ficheiro da série de temperatura é mais curto do que o seu cabeçalho: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>O ficheiro da série de temperatura tem o formato antigo, que não pode ser combinado: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>O ficheiro da série de temperatura não regista humidade: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>A pasta de destino não existe: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Não é possível escrever o ficheiro combinado: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Não é possível ler os ficheiros de texto a combinar: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>O registador %1 foi fechado antes da gravação automática: nada da sua gravação foi guardado.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>O registo de quem escreveu cada ficheiro, %1, não pode ser lido nem escrito. Enquanto não puder, um ficheiro só conta como de uma gravação se esta sessão o escreveu para essa gravação ou se o próprio ficheiro o mostra; qualquer outro ficheiro é mantido, e os ficheiros da gravação tomam ao lado um nome numerado.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Nada do registador %1 foi guardado: esta pasta base não existe: %2</translation>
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
        <translation>Sem palavra-passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir palavra-passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduza a nova palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Introduza novamente a nova palavra-passe</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Comprimento máximo da palavra-passe: 16 caracteres</translation>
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
        <translation>Este registador / ficheiro está protegido por palavra-passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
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
        <translation>Hora/Data (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Leituras</translation>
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
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificação &amp; Configuração</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumo / Estatísticas          Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Uso único Temp.int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão de firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versão de software:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Duração da viagem conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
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
        <translation>Intervalo temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado em:</translation>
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
        <translation>Fora de espec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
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
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo dentro da espec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Calibração vence:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Este q7Lcd com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F) foi calibrado na câmara de calibração da Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaração de exatidão: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência usado é rastreável ao National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série do sensor:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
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
        <translation>Humidade %U.R.</translation>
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
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervalo hum.:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este q7Lcd tem uma exatidão de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Este q7Lcd com uma exatidão de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F) foi calibrado na câmara de calibração da Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd tem uma exatidão de ±0.2°C de -40°C a +80°C e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este q7Lcd tem uma exatidão de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este q7Lcd tem uma exatidão de ±0.3°C de -40°C a +80°C.</translation>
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
        <translation>Este q7Mu com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F) foi calibrado na câmara de calibração da Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7HT com uma exatidão de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q7MuH com uma exatidão típ. de humidade relativa de 1.8 %RH de 0 a 100%RH, tempo de resposta (T63%) 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu com uma exatidão típ. de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), tempo de resposta (T63%) 2s e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Estado dos alarmes/Estatísticas</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registador inteligente multiuso</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Este uDek com uma exatidão de +/-0.5°C de -40°C a -10°C, +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) e uma resolução de 0.01°C (°F) foi calibrado em temperatura na câmara de calibração da Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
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
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Este q7Lcd com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F) foi testado na câmara climática da Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo Quorv de tratamento térmico viral    Ficheiro criado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade         Ficheiro criado em:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Ficheiro criado por:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>O equipamento de referência usado é rastreável ao National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q7Mu tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q7Lcd com uma exatidão típ. de humidade relativa de 1.8 %RH de 0 a 100%RH, tempo de resposta (T63%) 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Início do ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fim do ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duração do ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Registadores:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Mais alto:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Mais baixo:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Pontos altos &amp; baixos</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Pontos quentes &amp; frios</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este relatório foi gerado com os seguintes dados brutos:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinício</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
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
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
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
        <translation>mai</translation>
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
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>A gravação de %1 está danificada: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Faltam algumas leituras de %1.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Ver as notas na página %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>SEM LEITURA</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; Hora</translation>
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
        <translation>Humidade interna (%RH)</translation>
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
        <translation>Humidade (%RH)</translation>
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
        <translation>não foi possível codificar a imagem</translation>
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
        <translation>Méd.:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>ERRO: Acesso negado: Produção</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>A aguardar o n.º de série do código de barras</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Registo: ERRO</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>o PDF do registador não pode ser lido</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>o gráfico não pode ser escrito</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Ler sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Este registador não está configurado !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRO de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRO de humidade = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e hora do registador=%1
está errada: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verificar versão: ERRO</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erro de tipo de registador. Modelo=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carregar modelo: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obter do servidor os ajustes de calibração</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRO: ficheiro de calibração não encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Verificação dupla...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Desligar registador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Definições predefinidas</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Pasta base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome de ficheiro após o separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - a maioria dos locais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora atual no local indicado:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal do Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso do botão Start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desativar atualização auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ao detetar um registador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Escolher separador</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Adicionar data e hora ao nome do ficheiro.</translation>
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
        <translation>Registador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip do botão</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip de alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Cor / Espessura / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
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
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajustado ao ecrã</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multiligação)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Adicionar especificações</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Adicionar alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Adicionar estatísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Adicionar dados</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto colorido</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sinc. multiligação por data e hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sinc. multiligação desde o primeiro registo</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF Cor / Espessura</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalos X &amp;&amp; Y do PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervalo manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Obter intervalo do gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X início</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fim</translation>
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
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Máx (%U.R.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Mín (%U.R.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opções PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Adicionar dados ao PDF gerado por esta aplicação</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Adicionar MKT no relatório de seleção múltipla</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF ao criá-lo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo de dados brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Calibração antes do ajuste (guardar ficheiro de calibração no caminho xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Caminho das definições Utilizador / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Máquina local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Utilizador FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Palavra-passe FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfis</translation>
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
        <translation>Ficheiro de modelo:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar tudo</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora atual no local indicado: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Caminho de calibração</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Caminho Utilizador / Admin</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie a aplicação, por favor.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>A energia de ativação deve ser um número positivo (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>o ficheiro de modelo falta ou não é um ficheiro de dados de registador</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfis</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfis</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Não foi possível guardar os perfis: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Não foi possível abrir o ficheiro de perfis: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Este ficheiro não contém perfis: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Alguns perfis importados não podem ser usados tal como estão:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Importá-los mesmo assim?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>o identificador tem mais de %1 bytes e é cortado para &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Ficheiros JSON (*.json);;Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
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
        <translation>U.R. interna %</translation>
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
        <translation>Alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Muito alto, atraso consecutivo antes do alarme:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Muito alto, atraso total antes do alarme:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Muito alto, fora de especificação:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Alto, atraso consecutivo antes do alarme:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Alto, atraso total antes do alarme:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Alto, fora de especificação:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Baixo, atraso consecutivo antes do alarme:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Baixo, atraso total antes do alarme:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Baixo, fora de especificação:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Muito baixo, atraso consecutivo antes do alarme:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Muito baixo, atraso total antes do alarme:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Muito baixo, fora de especificação:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão de firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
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
        <translation>Intervalo temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duração da gravação:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Calibração vence:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Calibração ajustada:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Unidade hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidade lux:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervalo hum.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Intervalo de luz:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificação &amp; Configuração</translation>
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
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinício</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro das especificações:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Transferido em:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Conta-quilómetros:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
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
        <translation>Méd.T.%1</translation>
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
        <translation>Méd.H.%1</translation>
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
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modelo n.º %1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Sem dados...</translation>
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
        <translation>Uma palavra-passe tem pelo menos 8 caracteres, incluindo um algarismo e uma letra maiúscula. Deve ser diferente do nome de utilizador e da palavra-passe atual e da anterior.</translation>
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
        <translation>Administração de utilizadores: nova palavra-passe.
Introduza a palavra-passe antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Palavra-passe antiga:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Administração de utilizadores: nova palavra-passe.
Escolha a palavra-passe do administrador.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Introduza duas vezes a mesma nova palavra-passe.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>A palavra-passe antiga não está correta.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar palavra-passe:</translation>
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
        <translation>Início de sessão da administração de utilizadores</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Novo ficheiro oRik...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>não foi possível escrever o ficheiro de comandos %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>a unidade do registador não tem a pasta %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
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
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Conteúdo do registador para temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Conteúdo do registador para humidade:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: a sua gravação começaria depois do ano 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>a sua gravação começaria depois do ano 2099</translation>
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
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Conteúdo do registador para temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Conteúdo do registador para ambiente:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Conteúdo do registador para humidade:</translation>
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
        <translation>Não está instalada nenhuma chave do fabricante para o firmware: as imagens do servidor são recusadas.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>A assinatura do manifesto do firmware não é a do fabricante.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Não está configurado nenhum servidor do fabricante.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Não foi possível obter a lista de firmware.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>O servidor não indicou nenhuma imagem de firmware para este registador: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Não foi possível obter o manifesto do firmware.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Não foi possível obter a assinatura do manifesto do firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Não foi possível obter a imagem do firmware: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>A imagem do firmware não é a que o fabricante assinou: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Não há pasta para o firmware transferido.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Não foi possível guardar a imagem do firmware: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Registo HEX mal formado ou truncado: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Erro de soma de verificação num registo HEX: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>O ficheiro HEX não tem registo de fim.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>A imagem tem %1 bytes; uma imagem %2 tem %3.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>A soma de verificação da imagem está errada.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>A imagem não é para esta família de registadores (código %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>O firmware %1 não funciona nesta geração de registadores.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Não é possível ler o ficheiro de firmware: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>O ficheiro é demasiado grande para uma imagem de firmware.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Não foi possível escrever o comando: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Não foi possível escrever o firmware: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>O ficheiro de dados do registador não é um ficheiro &quot;.QRV&quot;: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Não é um ficheiro &quot;.hex&quot;: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Não foi possível escrever a imagem: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Um ficheiro HEX tem de ser convertido antes do carregamento.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>O ficheiro de instalação %1 existe, mas esta conta não o consegue ler por inteiro: %2.

O programa não arranca sem ele. Quem instalou o programa pode reparar o ficheiro ou as suas permissões.</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuração / Alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Alto</translation>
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
        <translation>com atraso</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Rearme manual dos alarmes</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botão Stop ativo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Hora de início auto</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Hora de paragem auto</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Início manual com atraso</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Início auto por temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a pedido</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre ligado</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinício manual ativo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT ativo</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Definições gerais</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Calibração vence:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão de firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viagens máx. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Reinícios</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Adicionar / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar e atualizar dados</translation>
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
        <translation>Dados</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registadores / Ficheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo de recuperação</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reavaliar</translation>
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
        <translation>ALARME</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Sair</translation>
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
        <translation>Criar novo ficheiro q7Lcd</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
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
        <translation>Guardar ficheiro de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar ficheiro Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar ficheiro PDF</translation>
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
        <translation>Fechar este ficheiro</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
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
        <translation>Criar novo ficheiro q7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Definir todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Repor todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Definir todas as primeiras calibrações</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Repor todas as primeiras calibrações</translation>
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
        <translation>Obter calibração da nuvem</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir ficheiro de calibração</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Separador Produção</translation>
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
        <translation>Cópia de segurança Utilizador / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar Utilizador / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Definir tudo antes do ajuste</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Repor tudo antes do ajuste</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Definir tudo após o ajuste</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Repor tudo após o ajuste</translation>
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
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>A verificar o registador: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>A hora de paragem automática já passou.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Só um registador ligado pode ser configurado: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registador: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuração falhou, registador: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verificação falhou, registador: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desligue o registador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: escolheu opções de início que podem ocorrer depois de atingida a hora de paragem automática, que termina a gravação.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta base não existe: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>O modelo escolhido não corresponde ao dispositivo atual: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Nenhum servidor de documentos está definido para esta instalação.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>A trilha de auditoria não pode ser escrita, por isso isto não foi feito: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Acesso negado: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Limp.</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Obter, definir &amp; configurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation># Pontos:</translation>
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
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informação de calibração</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela de consulta da câmara</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Nív.:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posição de referência</translation>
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
        <translation>Volte a ligar o registador para atualizar os dados.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Pôr o registador em modo Admin.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Pôr o registador em modo Utilizador.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Caminho hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Caminho temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Caminho final:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir ficheiros de calibração</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Este ficheiro de calibração não pode ser lido ou está danificado: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Escrever a calibração no registador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Limpar a calibração do registador: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão transferidos para o registador na próxima configuração.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>A pasta dos ficheiros de calibração não existe: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>Este ID não pode nomear um ficheiro: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Não foi possível escrever o ficheiro de calibração: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Conta-quilómetros</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introduzir</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sem pedido</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome próprio:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A palavra-passe deve ter pelo menos 6 caracteres, com pelo menos 1 algarismo e 1 maiúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita a palavra-passe:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID de funcionário:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>A conta expira:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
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
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Expiração palavra-passe (dias):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Após expirar a palavra-passe, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Adicionar mensagem à trilha de auditoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo até terminar a sessão (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Trilha de auditoria</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produção em lote</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Caminho de produção</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Leitor de código de barras ativo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registador</translation>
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
        <translation>Guardar PDF do registador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verificar versão de firmware</translation>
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
        <translation>Verificar # reinícios</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (Mín/Máx, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Limpar calibração</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obter calibração do servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posição cal.</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar o registador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar o processo de calibração</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar curvas de ref. e registador</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primeira calibração</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Antes do ajuste</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Após o ajuste</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Caminho xRV:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fich.Ref.T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fich.Ref.H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Caminho PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidade +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Pontos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exatidão +/-(°C)</translation>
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
        <translation>Sinc. hora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos os ficheiros</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Série:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Obter da config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declarações em lote</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Declaração a partir de QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaração para lote</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Relatório térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Ler CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinício</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Atualizar QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincronizar RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registador de dados</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter o ficheiro de calibração do servidor: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Tabelas de consulta da câmara não obtidas: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Número inválido: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Número de pontos inválido: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir ficheiro de calibração de referência</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Caminho de calibração dos registadores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Caminho PDF do relatório de calibração</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Os critérios do relatório não são números válidos.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Resultados escritos: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Nenhum registador está aberto.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>O ficheiro de calibração não foi escrito em %1 para %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Certificado escrito: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>o seu nome sai da pasta base</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>a gravação não tem ficheiro de dados ao lado do qual exportar; guarde-a primeiro</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Estes ficheiros não foram escritos:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Estes ficheiros não foram abertos:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>não é um ficheiro de dados (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>o ficheiro está danificado ou truncado</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>não é um ficheiro de dados de um registador conhecido</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o ficheiro não pode ser lido</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Guardado com o número de série do registador, a descrição de outro registador nomeia o mesmo ficheiro:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>O ficheiro não foi guardado: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Ficheiros de texto (*.txt);;Ficheiros Excel (*.csv);;Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar ficheiro como...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>A lista de registadores mudou entretanto; nada foi guardado.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Nada foi guardado: o nome deve terminar em .qrv, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>não é possível escrever um relatório de viagem para este registador</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>este utilizador não pode guardar ficheiros</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Guardado antes de configurar:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>As %1 amostras do registador %2 não puderam ser guardadas (%3). Configurar apaga-as. Configurar mesmo assim?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>nenhum gráfico desenhado</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico para a área de transferência.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Não guardado (sem formato de ficheiro de dados para este registador): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Não guardado (registador ligado, use Guardar como): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Não guardado (ainda sem ficheiro de dados, use Guardar como): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Não guardado (acesso negado): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Falha ao guardar: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>não é uma cópia da memória de um registador</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>sem direito a guardar ficheiros</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Este ficheiro já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>o ficheiro de dados ao lado foi mantido</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sem nome de ficheiro</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Nenhum teste de produção encontrado para %1</translation>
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
        <translation>%1 Caminho dos registadores de temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Caminho dos registadores de humidade</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Caminho da junção final</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Registadores diferentes: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>%1 registos de temperatura sem registo de humidade omitidos: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Ficheiros de texto de registadores diferentes, não juntos: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Juntos: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Mostrado por inteiro, sem ficheiro de dados a reler: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>O número de registos deve ser um número inteiro maior que 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>A memória não guarda mais de %1 registos.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>O início deve ser uma data e hora no formato dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>não foi possível escrever o relatório</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obter datas de calibração: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>O ficheiro de calibração do servidor não pode ser lido: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: ligue um %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: ligue um registador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selecionar um modelo</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Demasiadas palavras-passe erradas. Tente novamente dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>A pasta da administração de utilizadores não está acessível.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>O ficheiro de utilizadores não pode ser lido.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>O ficheiro de utilizadores falta, mas a pasta contém uma trilha de auditoria.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>O ficheiro de utilizadores foi alterado fora do programa.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>AVISO: esta trilha de auditoria foi alterada fora do programa, a partir da entrada %1.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>A trilha de auditoria não pode ser escrita, por isso ninguém pode iniciar sessão.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilizador: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Ninguém pode iniciar sessão até que possa ser lido novamente ou restaurado a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Caminho de destino da cópia de segurança</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Caminho de restauro</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Palavra-passe incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de utilizador já está em uso: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Este ID de funcionário já está em uso: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Enviar ao servidor de certificados os últimos certificados escritos</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Não foi escrito nenhum certificado para enviar.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Não está definido nenhum servidor de certificados nas preferências.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Está um envio em curso.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Enviar certificado de calibração:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Certificados enviados.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Erro FTP: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Palavra-passe da conta %1 do servidor de certificados:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>o nível de alarme %1 (%2) tem de estar acima do nível de alarme %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>o nível de alarme %1 (%2) está fora da gama do sensor</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Nada foi escrito no registador.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Não é possível criar um ficheiro temporário para o PDF do registador.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 de no máximo %2 caracteres</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Desligar a administração de utilizadores...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Nada foi escrito no registador: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>As %1 amostras do registador %2 estão guardadas em %3. A configuração apaga-as do registador. Configurar agora?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Intervalo permitido: %1 a %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>AVISO: a trilha de auditoria ou o ficheiro de utilizadores falhou a verificação:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>A trilha de auditoria ou o ficheiro de utilizadores falhou a verificação. Só um administrador pode iniciar sessão até a pasta ser restaurada ou o dano ser reconhecido.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Nome de utilizador ou palavra-passe incorretos</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>A trilha de auditoria ou o ficheiro de utilizadores falhou a verificação:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Restaure a pasta a partir de uma cópia de segurança ou reconheça o dano: o reconhecimento é escrito na trilha de auditoria e a pasta passa a ser aceite tal como está.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconhecer</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Desligar a administração de utilizadores? A partir do próximo arranque ninguém inicia sessão e nada é escrito na trilha de auditoria.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>A administração de utilizadores continua ligada: não é possível escrever o ficheiro de utilizadores.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>A administração de utilizadores fica desligada a partir do próximo arranque.
Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Parado, pronto a reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (ficheiro)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>As alterações no separador «Configurar» foram mantidas para %1; chegam ao registador quando este for configurado.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Marque um modo de início (%1, %2 ou %3) para configurar o registador.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Registador ligado em %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Ficheiro novo, ainda não guardado</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Ficheiro %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>A instalação impõe a administração de utilizadores, mas não indica nenhuma pasta da administração de utilizadores (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>A pasta da administração de utilizadores não contém nenhum ficheiro de utilizadores, e a instalação não permite ali um primeiro arranque (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>A administração de utilizadores está ligada, mas esta instalação não tem chave de integridade, pelo que ninguém pode iniciar sessão.

Defina o valor de instalação &quot;userAdminKey&quot; em /etc/xdg/Quorv/QuorvManagerInstall.conf com um valor aleatório de pelo menos %1 bytes, por exemplo a saída de &quot;openssl rand -hex 32&quot;, o mesmo em cada posto que partilhe a pasta da administração de utilizadores.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Início de sessão de um administrador para o restauro</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Só um administrador da cópia de segurança a pode restaurar: nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Definir início do relatório</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Definir fim do relatório</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ajustar o intervalo do gráfico ao PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ajustar o intervalo do gráfico ao PDF de humidade</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reavaliação: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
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
        <translation>Cópia de segurança concluída.
%1
Sucesso</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>A cópia de segurança falhou.
Erro</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>O restauro falhou.
Erro</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Restauro concluído.
%1
Sucesso
Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (desativado)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>O modo de recuperação deixou a gravação como estava: guardada assim, não poderia ser aberta de novo (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>A recuperação contou %1 registos. As duas últimas palavras dos dados nunca são contadas, por isso um ficheiro truncado perde as suas últimas amostras.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>A recuperação contou %1 registos: o registo %2 é memória apagada, por isso a contagem termina antes dele.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>A recuperação contou %1 registos: o registo %2 contém uma palavra que nunca foi escrita, por isso a contagem termina antes dele.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>A recuperação contou %1 registos, onde o registador indica o fim das suas amostras: as palavras seguintes são a sua configuração, sobre a qual regista.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>A recuperação contou %1 registos até à memória apagada, mas este registador regista sobre a sua configuração e nenhuma contagem guardada indica onde terminam os seus registos: os últimos podem ser palavras da sua configuração. Introduza o número de registos que registou.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser escrito: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>O relógio deste computador mostra %1, mas a trilha de auditoria contém uma hora posterior, %2. As contas são avaliadas pela hora posterior, na qual esta conta já expirou, até um administrador iniciar sessão e confirmar a hora certa.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>A trilha de auditoria contém uma hora posterior ao relógio deste computador: %1, enquanto o relógio mostra %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Se o relógio deste computador estiver certo, confirme-o: a confirmação é escrita na trilha de auditoria, e as datas de expiração e de palavra-passe passam a ser avaliadas por este relógio.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Confirmar a hora</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>o ficheiro aí existente contém outra gravação, que foi mantida</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>O registador não consegue guardar os caracteres %1 na sua palavra-passe: a palavra-passe não foi alterada.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>O ficheiro %1 já existe. Contém outra gravação, nem esta nem uma parte anterior dela, ou nenhuma que se possa ler. Substituí-lo?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>O registador não consegue guardar os caracteres %1; foram omitidos.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>O modo de recuperação deixou o início vazio: com a data e a hora atuais como início, a gravação não poderia ser aberta de novo (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>SEM LEITURA</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>ficaria na unidade de um registador</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Não guardado (ficheiro de dados na unidade de um registador, use Guardar como em %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Selecione os registadores abrangidos pelo relatório.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>O relatório multirregistador abrange apenas registadores q7LcdMu, e %1 não é um deles. Selecione apenas registadores q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>contém mais do que os %1 bytes que um ficheiro deste tipo pode ter</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>o seu nome de dispositivo não é o nome de um modelo de registador</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>o seu intervalo de amostragem de %1 s excede 100 dias</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>conta %1 amostras numa memória de %2, o ficheiro contém %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>conta %1 amostras (%2 palavras) numa memória de %3 palavras, o ficheiro contém %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>contém %1 amostras sem intervalo de amostragem</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>a sua primeira amostra não tem uma data válida</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>as suas amostras ultrapassariam o ano 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>o ficheiro contém %1 bytes, menos do que a sua configuração de %2 bytes</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>conta %1 amostras, o ficheiro contém %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>o seu byte de tipo %1 é de outra família de registadores, não %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>A gravação de %1 está danificada: %2. Só são mostradas as amostras que contém; Registador &gt; Modo de recuperação pode repará-la.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 não contém nenhuma amostra.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Faltam leituras de %1: algumas amostras não têm leitura de um canal. As leituras em falta são excluídas de todos os valores e mostradas como falhas e células vazias.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 não registou nenhuma leitura de temperatura interna.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 não registou nenhuma leitura de temperatura externa.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 não registou nenhuma leitura de temperatura ambiente.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 não registou nenhuma leitura de humidade.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 não registou nenhuma leitura de luz.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 não registou nenhuma leitura de temperatura.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>O formato dos registos de %1 é desconhecido, por isso os seus valores não são mostrados.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>nada no ficheiro indica se é o ficheiro próprio do registador ou uma cópia cortada, pelo que as suas amostras a partir da amostra %1 podem não estar nas suas horas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>a cópia da memória não pode ser lida</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>não foi possível reler o ficheiro de dados do registador</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>a configuração relida difere da escrita</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>a configuração relida difere em: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>o PDF do registador difere do escrito</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>o relógio do registador não respondeu ou está desfasado 3 s ou mais</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>atraso de início</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>atraso de paragem</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>hora de início</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>hora de paragem</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>níveis de alarme</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>atrasos de alarme</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>alarmes ativados</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <source>password</source>
        <translation>palavra-passe</translation>
    </message>
</context>
</TS>
