<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>无法在 %1 中写入文件副本</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: 首个 Debian 版本：q7Lcd 记录仪作为 USB 驱动器识别、读取、配置和校验 + 记录仪自带的 PDF 报告 + 含图表主题、自动保存选项和配置方案的首选项 + 载入模板 + 带审计追踪的用户管理。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>由 Quorv 软件团队开发</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>记录仪误差 (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>记录仪误差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>趋势误差 (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>趋势误差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>调整后误差 (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>调整后误差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>调整后趋势 (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>调整后趋势 (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>湿度 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>误差 (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>误差 (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>无法打开参考文件: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>没有参考样本: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>已跳过 %1 行损坏的数据: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期 &amp; 时间</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>误差</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>图片缺失或不是 JPEG 图片: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>证书模板中某行的字号不在 1 到 300 磅之间: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>证书模板没有为表格标题设置有效的字号。</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>证书文件夹不存在: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>记录仪没有可用来命名证书的序列号。</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>没有证书模板: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>校准前</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>校准后</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>示值 T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>标准值 T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>示值 环境T</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>示值 RH</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>标准值 RH</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>PDF 库拒绝了该证书 (错误 0x%1)。</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>无法生成证书。</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>证书未写入: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>验收标准</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>自动校准报告: 已停止!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>正在初始化自动校准证书流程...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>没有打开的记录仪。</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>选择记录仪:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>运行期间记录仪已被关闭。</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>设置校准前状态:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>无法从服务器获取 %1 的校准。</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>服务器没有返回 %1 的校准。</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>设置校准后状态:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>设置调整:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>检查结果:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>%1 的平台超出其限值或未能拟合。</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>生成校准证书:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>自动校准报告: 错误...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>自动校准报告: 完成...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>记录仪的记录与参考设备的记录没有重叠。</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>拟合至少需要三个所选的、记录仪处于稳定状态的平台段。</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>序列号不能用作文件名: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>无法写入结果文件: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>服务器把请求发送到了未受保护的地址。</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>无法连接服务器: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>服务器返回错误: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>服务器应答的类型不符合预期: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>不接受此文件名: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>无法保存下载内容: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>未设置制造商服务器的受保护地址。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未及时应答。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>服务器应答过大。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>无法写入设置存储</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>记录仪类型:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>当前固件版本:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新固件文件:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新固件版本:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>检查固件</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>固件升级... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>正在获取固件...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待记录仪重新启动...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>准备固件升级</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>记录仪未连接。</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>请先拔下同类的其他记录仪。</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>无法备份记录仪数据: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>上传固件</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>重新启动记录仪</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>无法把升级请求写入记录仪。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>正在上传固件...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>无法写入时钟命令。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>正在重新配置记录仪...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>无法读取备份: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>无法重新配置记录仪；其备份为 </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>升级完成...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>无法为记录仪的 PDF 创建临时文件；其备份为 </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>已有上传正在进行。</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>证书服务器地址无效: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>证书服务器文件夹无效: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>没有需要上传的内容。</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>此文件名无法发送到服务器: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>无法读取此文件: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>无法开始上传。</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>上传 %1 失败: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>无法开始上传：%1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>此页面显示制造商的网页：新闻、软件更新以及记录仪的帮助。

此安装未设置地址。请在系统配置文件夹 (/etc/xdg) 中的 Quorv/QuorvManagerInstall.conf 里设置 &quot;makerServerAddress&quot;（https 地址），或在程序旁的 &quot;url.txt&quot; 文件中写入一个 https 地址。</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>无法显示主页：无法加载其网页视图。

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>请务必选择正确的本地时区。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>更改时区请前往&quot;首选项&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD 菜单</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>开始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD 选项</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>显示温度/30秒</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>显示报警</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度交替显示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大字 / 温度小字</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 范围</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>设置最大 / 最小</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>重新载入记录仪: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>文件以记录仪序列号保存，另一台记录仪的描述指向相同的文件:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>文件已成功保存:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>其名称指向主路径之外</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>自动保存的以下文件未写入:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>无法为此序列号查询校准日期: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>未收到校准日期: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>无法为此序列号发送校准日期: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>校准日期未更新: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>此描述无法发送到服务器: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>证书描述未更新: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校准证书描述已更新:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校准证书日期已更新:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>无法为此序列号查询校准文件: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>从服务器获取校准文件: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>未收到校准文件: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>服务器上的校准文件不属于此记录仪: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>校准文件所属的记录仪已不再被选中: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>服务器上未找到校准文件。</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>此安装未设置制造商服务器。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>服务器上未找到升级信息:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>本程序已是最新版本: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>有新版本可用: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>是否升级？</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>升级程序已保存；请从该处安装: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>升级失败: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>未收到固件列表: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>未收到固件: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>此文件名无法发送到服务器: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>此记录没有可保存的数据文件。</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>没有密钥服务响应：证书服务器密码仅在本次会话中保留。</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>未读取 %1 上的记录仪：%2。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>设置未保存：%1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>未安装制造商的密钥，因此无法检查升级程序。</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>该升级程序不是制造商签名的程序。</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>无法读取温度测量的文件: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>无法读取湿度测量的文件: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>温度测量的文件比其文件头还短: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>温度测量的文件为旧格式，无法合并: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>温度测量的文件中没有湿度记录: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>输出文件夹不存在: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>无法写入合并后的文件: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>无法读取要合并的文本文件: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>记录仪 %1 在自动保存之前已被关闭：其记录未保存任何内容。</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>无法读取或写入每个文件由谁写入的记录 %1。在此之前，只有本次会话为某记录写入的文件或文件本身显示属于该记录的文件才算作该记录的文件；其他文件均保留，该记录的文件在旁边使用编号名称。</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>记录仪 %1 未保存任何内容：此主路径不存在: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>无密码</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>密码最大长度: 16 个字符</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>此记录仪 / 文件受密码保护。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>低低</translation>
    </message>
    <message>
        <source>L</source>
        <translation>低</translation>
    </message>
    <message>
        <source>N</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>高高</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>时间/日期 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#记录数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>参数未设置</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>参数 &amp; 配置</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>报警（高于/低于报警限的时间）</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>总结/统计                               文件创建于:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>一次性 内部温度</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程次数:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>配置的行程时长:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度 °C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度 °F</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度范围:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>样本总数:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样间隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延时启动:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>设定开始时间:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>设定停止时间:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>配置者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>配置日期:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>高高限:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高限:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低限:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>低低限:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>超出规格</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程时长:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>规格内时间:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均动力学温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>实际开始时间:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效书签:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>实际停止时间:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校准到期:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Lcd 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>此 q7Lcd 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)，已在 Quorv 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度声明: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>所用参考设备可溯源至 National Institute of Standards and Technology。设备:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>传感器序列号:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件创建于:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最高湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最低湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 ％R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>可重复使用 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>可重复使用 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>可重复使用 内部温度</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>相对湿度范围:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>此 q7Lcd 的精度为 ±2.0%RH（0%RH 至 90%RH）。</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>此 q7Lcd 的精度为 +/-0.2°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)，已在 Quorv 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Lcd 的精度为 ±0.2°C（-40°C 至 +80°C），分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>此 q7Lcd 的精度为 ±0.3°C（-40°C 至 +130°C）。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>此 q7Lcd 的精度为 ±0.3°C（-40°C 至 +80°C）。</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>可重复使用 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>可重复使用 内部温度/湿度</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>此 q7Mu 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)，已在 Quorv 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 q7HT 的精度为 +/-0.2°C（-40°C 至 +125°C）(-40°F 至 +257°F)，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此 q7MuH 的典型相对湿度精度为 1.8 %RH（0 至 100%RH），响应时间 (T63%) 4s，分辨率为 0.01 %RH。</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Mu 的典型温度精度为 +/-0.2°C（-40°C 至 +80°C）(-40°F 至 +176°F)，响应时间 (T63%) 2s，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Mu 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>统计/报警状态</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>可重复使用 智能记录仪</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>此 uDek 的精度为 +/-0.5°C（-40°C 至 -10°C）、+/-0.3°C（-10°C 至 80°C）(+/-0.9°F，-40°F 至 14°F；+/-0.6°F，14°F 至 176°F)，分辨率为 0.01°C (°F)，已在 Caldrino Recorders Calibration Chamber 完成温度校准。</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>经过时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>此 q7Lcd 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)，已在 Quorv 的环境试验箱中完成测试。</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quorv 病毒热处理规程    文件创建于:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>质量报告                 文件创建于:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Lcd 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>文件创建者:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>所用参考设备可溯源至 National Institute of Standards and Technology。</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 q7Mu 的精度为 +/-0.3°C（-40°C 至 +80°C）(+/-0.6°F，-40°F 至 +176°F)，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此 q7Lcd 的典型相对湿度精度为 1.8 %RH（0 至 100%RH），响应时间 (T63%) 4s，分辨率为 0.01 %RH。</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>周期开始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>周期结束:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>周期时长:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>记录仪数量:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>最高:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>最低:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>最高 &amp; 最低点</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>热点 &amp; 冷点</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>本报告由以下原始数据集生成:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延时启动中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>定时启动</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>存储已满</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#样本已满</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>定时停止</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1天 %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>内部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>%1 的记录已损坏：%2。</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>%1 的部分读数缺失。</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>备注见第 %1 页。</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>无读数</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期 &amp; 时间</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>内部光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部温度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>湿度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>环境温度 (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>无法对图片编码</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大值:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小值:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>平均值:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>错误: 拒绝访问: 生产</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>等待条形码序列号</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完成...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> 日志: 错误</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>无法读取记录仪的 PDF</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>无法写入图表</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>读取传感器</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
此记录仪未配置 !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度错误 = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>湿度错误 = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>记录仪日期和时间=%1
有误: %2秒。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>检查版本</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>检查版本: 错误</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>记录仪类型错误。模板=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>载入模板: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>从服务器获取校准调整设置</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>错误: 未找到校准文件...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>获取校准日期</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>配置记录仪</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>二次检查...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>关闭记录仪</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>检查历史</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>主路径</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>创建子文件夹依据:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日期 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>文件名取分隔符 &apos;|&apos; 之后的部分</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;东部时间 - Ontario &amp;amp; Quebec - 大部分地区&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定地点的当前时间:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 分隔符:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活化能 (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>开始按钮延时 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>启用声音</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>禁用自动升级</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>检测到记录仪时</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>切换标签页</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>在文件名中加入日期和时间。</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>保存 QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自动重新载入</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>按键提示音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>报警提示音</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>二次检查</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>颜色 / 线宽 / 主题</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲线 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>高高限报警</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高限报警</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低限报警</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>低低限报警</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>显示统计表</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>序列号 (多台联动)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>线条样式</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>填充样式</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>数据选项:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>添加参数</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>添加报警</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>添加统计</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>添加数据</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>彩色文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>多台联动按日期和时间同步</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>多台联动从第一个样本同步</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 颜色 / 线宽</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 范围</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手动范围</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>从图表获取范围</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 起点</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 终点</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF 选项。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>在本程序生成的 PDF 中加入数据</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>在多选报告中加入 MKT</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>生成后打开 PDF</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>原始数据模式</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部温度=调整后 / 外部温度=原始</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>强制 LCD 常亮</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>校准前状态 (校准文件保存在 xRV 路径)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用户 / 管理员</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>用户 / 管理员设置路径</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>远程路径</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>校准证书服务器地址</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>校准证书 FTP 用户名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>校准证书 FTP 密码</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>编辑配置方案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>模板文件:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>地点:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定地点的当前时间: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校准路径</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 用户 / 管理员路径</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路径</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>请重新启动程序。</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>活化能必须是正数 (kJ/mol)。</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>模板文件缺失或不是记录仪数据文件</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>保存配置方案</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>打开配置方案</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>无法保存配置方案: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>无法打开配置方案文件: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>此文件不含配置方案: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>部分导入的配置方案无法按原样使用:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>仍然导入？</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>标识符超过 %1 字节，截短为 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>经过时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>内部湿度%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>内部照度</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> 外部温度</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> 环境温度</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> 内部温度</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>高高限报警:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>高高限 报警前连续延时:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>高高限 报警前累计延时:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>高高限 超出规格:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高限报警:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高限 报警前连续延时:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高限 报警前累计延时:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高限 超出规格:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低限报警:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低限 报警前连续延时:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低限 报警前累计延时:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低限 超出规格:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>低低限报警:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>低低限 报警前连续延时:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>低低限 报警前累计延时:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>低低限 超出规格:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>报警（高于/低于报警限的时间）</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>参数未设置</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程次数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度 °F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度 °C</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度范围:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>样本总数:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样间隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延时启动:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>设定开始时间:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>设定停止时间:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>记录时长:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校准到期:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>已调整的校准:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>湿度单位:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度单位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度范围:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度范围:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>参数 &amp; 配置</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均动力学温度:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>开始计时</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>存储已满</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#样本已满</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新设置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止计时</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延时启动中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效书签:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程时长:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>规格内时间:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>实际开始时间:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>实际停止时间:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>下载时间:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>传感器序列号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>里程计:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>总结/统计</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>最高温度%1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>最低温度%1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>平均温度%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>最高湿度%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>最低湿度%1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>平均湿度%1</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>模板:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>模板 #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>文件创建于:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>无数据...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>密码至少 8 个字符，其中包含一个数字和一个大写字母，并且必须不同于用户名以及当前密码和上一个密码。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>用户管理新密码。
请输入旧密码并两次输入新密码。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>用户管理新密码。
请设置管理员密码。</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>请两次输入相同的新密码。</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>旧密码不正确。</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>用户管理登录</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>新建 oRik 文件...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>无法写入命令文件 %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>记录仪的驱动器上没有文件夹 %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>文件创建于:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新建文件...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>没有可用的行程次数。</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>没有可用的行程次数。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>记录仪的温度内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>记录仪的湿度内容:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件创建于:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新建文件...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1：其记录将在 2099 年之后开始。</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>其记录将在 2099 年之后开始</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>没有可用的行程次数。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件创建于:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新建文件...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>记录仪的温度内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>记录仪的环境温度内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>记录仪的湿度内容:</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(最长 %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>未安装制造商的固件密钥：拒绝来自服务器的固件映像。</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>固件清单的签名不是制造商的。</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>未设置制造商的服务器。</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>无法获取固件列表。</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>服务器没有提供此记录仪的固件映像: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>无法获取固件清单。</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>无法获取固件清单的签名。</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>无法获取固件映像: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>固件映像不是制造商签名的映像: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>没有用于保存下载固件的文件夹。</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>无法保存固件映像: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>HEX 记录格式错误或被截断: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>HEX 记录校验和错误: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>HEX 文件没有结束记录。</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>映像为 %1 字节；%2 映像应为 %3 字节。</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>映像的校验和错误。</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>此映像不适用于该记录仪系列 (标记 %1)。</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>固件 %1 不能在此代记录仪上运行。</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>无法读取固件文件: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>文件太大，不可能是固件映像。</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>无法写入命令: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>无法写入固件: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>记录仪的数据文件不是 &quot;.QRV&quot; 文件: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>不是 &quot;.hex&quot; 文件: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>无法写入映像: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>HEX 文件必须在上传前转换。</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>安装文件 %1 存在，但此账户无法完整读取它: %2。

没有此文件，程序无法启动。安装本程序的人员可以修复该文件或其权限。</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>内部光照</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>外部温度</translation>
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
        <translation>主页</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>配置 / 报警</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>高高限</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>低低限</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低限</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高限</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>带延时</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>手动复位报警</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>启用停止按钮</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自动开始时间</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自动停止时间</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>延时手动开始</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>按温度自动开始</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>按需 LED</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常亮</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>允许手动重新开始</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>记录时长</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>启用 HVT</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校准到期:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度偏移</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>当前行程</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大行程数 (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度偏移</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>更新校准日期</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>复位次数</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>添加 / 编辑文本</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新评估</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存并更新数据</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>应用于全部</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用户 / 管理员</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>数据记录仪 / 文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>恢复模式</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>重新评估</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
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
        <translation>报警</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>新建 q7Lcd 文件</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>载入模板</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>保存文本</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>保存文本文件</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>保存 Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>保存 Excel 文件</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>uDek</source>
        <translation>uDek</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>关闭此文件</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>关闭所有文件</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>编程记录仪</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>获取校准日期</translation>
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
        <translation>新建 q7 文件</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>全部设置校准调整</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>全部重置校准调整</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>全部设置首次校准</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>全部重置首次校准</translation>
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
        <translation>从云端获取校准</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>打开校准文件</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生产标签页</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>批量导出 Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>批量导出文本</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>批量导出 PDF</translation>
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
        <translation>用户 / 管理员备份</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>用户 / 管理员恢复</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>全部设置校准前状态</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>全部重置校准前状态</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>全部设置校准后状态</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>全部重置校准后状态</translation>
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
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>正在校验记录仪: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自动开始时间已过。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自动停止时间已过。</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>只能配置已连接的记录仪: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>配置记录仪: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>配置失败，记录仪: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>校验失败，记录仪: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>就绪，请断开记录仪: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>请注意，您选择的开始选项可能在自动停止时间之后才发生，而自动停止会结束记录。</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>此主路径不存在: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>所选模板与当前设备不匹配: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>此安装未设置文档服务器。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>无法写入审计追踪，因此未执行此操作: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>拒绝访问: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>当前调整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校准点 (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>获取、设置 &amp; 配置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>点数:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>湿度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校准信息</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>校准箱</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>校准箱查找表</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>层:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>参考位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>重新连接记录仪以刷新数据。</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>将记录仪设为管理员模式。</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>将记录仪设为用户模式。</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度路径:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度路径:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最终路径:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 打开校准文件</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>此校准文件无法读取或已损坏: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>将校准写入记录仪: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>清除记录仪中的校准: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新的校准系数将在下次配置时传入记录仪。</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>校准文件的文件夹不存在: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>此 ID 无法用作文件名: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>无法写入校准文件: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程次数:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>里程计</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不提示</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密码应至少 6 个字符，至少包含 1 个数字和 1 个大写字母。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>再次输入密码:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>员工 ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>账户到期:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>访问级别:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>查看者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>启用？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>密码有效期 (天):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>密码过期后，账户可由以下人员解锁:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>在审计追踪中添加消息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自动注销前的时间 (分钟)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>审计追踪</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>批量生产</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生产路径</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>启用条形码阅读器</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止记录仪</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>保存 QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>保存记录仪的 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>检查固件版本</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最少记录数</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>检查复位次数</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>读取传感器 (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>检查日期和时间 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>关闭记录仪</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>清除校准</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>从服务器获取校准</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>描述编号递增 #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校准位置</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>二次检查</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>检查历史</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>配置记录仪</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>开始校准流程</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>同步参考和记录仪曲线</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>首次校准</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>校准前</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>校准后</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>xRV 路径:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度参考文件:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度参考文件:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF 路径:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>稳定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>点数:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>湿度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>生成 PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>检查升级</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>生成声明</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>保存所有文件</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>从配置获取</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>批量声明</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>从 QRV 生成声明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>批次声明</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>热处理报告</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>检查 CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>读取 CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新设置</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>刷新 QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>同步 RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>数据记录仪</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>从服务器获取校准文件: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>未采用校准箱查找表: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>不是有效的数字: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>不是有效的点数: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 打开参考校准文件</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 记录仪校准路径</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校准报告 PDF 路径</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>报告的判定标准不是有效的数字。</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>结果已写入: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>没有打开的记录仪。</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>未能为 %2 将校准文件写入 %1。</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>证书已写入: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>其名称指向主路径之外</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已保存:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>此记录旁边没有可导出的数据文件；请先保存</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>以下文件未写入:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>以下文件未打开:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>不是数据文件 (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>文件已损坏或不完整</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>不是已知记录仪的数据文件</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>以记录仪序列号保存，另一台记录仪的描述指向相同的文件:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>文件未保存: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;文本文件 (*.txt);;Excel 文件 (*.csv);;PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 文件另存为...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>记录仪列表在此期间发生了变化；未保存任何内容。</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>未保存任何内容: 文件名必须以 .qrv、.txt、.csv 或 .pdf 结尾。</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>无法为此记录仪生成行程报告</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>此用户无权保存文件</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>配置前已保存:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>记录仪 %2 的 %1 条记录无法保存 (%3)。配置会清除这些记录。仍要配置吗？</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>未绘制图表</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>将图表复制到剪贴板。</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>未保存 (此记录仪没有数据文件格式): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>未保存 (记录仪已连接，请使用另存为): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>未保存 (尚无数据文件，请使用另存为): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>未保存 (拒绝访问): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>保存失败: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>不是记录仪的内存转储</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>无权保存文件</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>此文件已存在。是否替换？</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>已保留旁边的数据文件</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>未找到 %1 的生产测试</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 温度记录仪路径</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 湿度记录仪路径</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 最终合并路径</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>不同的记录仪: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>已略去 %1 条没有湿度记录的温度记录: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>不同记录仪的文本文件，未合并: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>已合并: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路径</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>已完整显示，没有可重新读取的数据文件: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>样本数必须是大于 0 的整数: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>存储器最多可容纳 %1 个样本。</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>开始时间必须是 dd/MM/yyyy hh:mm:ss 格式的日期和时间: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>无法写入报告</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>获取校准日期: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>无法读取服务器的校准文件: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>就绪: 请连接 %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>就绪: 请连接记录仪...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>选择模板</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>密码错误次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>无法访问用户管理文件夹。</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>无法读取用户文件。</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>用户文件缺失，但文件夹中有审计追踪。</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>用户文件在程序之外被修改。</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>警告: 此审计追踪在程序之外被修改，自第 %1 条起。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>无法写入审计追踪，因此无人能够登录。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 用户: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>在能够重新读取或从备份恢复之前，无人能够登录。</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>恢复...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 备份目标路径</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 恢复路径</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密码错误，请重试...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此用户名已被占用: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>此员工 ID 已被占用: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>将最后写入的证书发送到证书服务器</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>没有已写入的证书可上传。</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>首选项中未设置证书服务器。</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>正在上传。</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>上传校准证书:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>证书已上传。</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>FTP 错误: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>证书服务器帐户 %1 的密码:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>%1 报警值 (%2) 必须高于 %3 报警值 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>%1 报警值 (%2) 超出传感器范围</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>未向记录仪写入任何内容。</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>无法为记录仪的 PDF 创建临时文件。</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 / 最多 %2 个字符</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>关闭用户管理...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>未向记录仪写入任何内容：</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>记录仪 %2 的 %1 个采样已保存在 %3 中。配置会将其从记录仪中删除。现在配置吗？</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>允许范围：%1 至 %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>警告：审计追踪或用户文件未通过检查：</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>审计追踪或用户文件未通过检查。在恢复该文件夹或确认损坏之前，只有管理员可以登录。</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>审计追踪或用户文件未通过检查：</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>请从备份恢复该文件夹，或确认损坏：确认会写入审计追踪，此后该文件夹按现状使用。</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>关闭用户管理吗？下次启动起将无人登录，也不会向审计追踪写入任何内容。</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>用户管理保持开启：无法写入用户文件。</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>用户管理将从下次启动起关闭。
请重新启动应用程序...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>已停止，可重新启动</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>延时启动中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1（文件）</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>“配置”选项卡上的更改已为 %1 保留；配置该记录仪时才会写入记录仪。</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>请勾选一种开始方式（%1、%2 或 %3）以配置记录仪。</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>记录仪已连接于 %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>新文件，尚未保存</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>安装设置强制开启用户管理，但未指定用户管理文件夹 (&quot;userAdminFolder&quot;)。</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>用户管理文件夹中没有用户文件，且安装设置不允许在此首次启动 (&quot;userAdminFirstStart&quot;)。</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>用户管理已开启，但此安装没有完整性密钥，因此任何人都无法登录。

请在 /etc/xdg/Quorv/QuorvManagerInstall.conf 中，将安装值 &quot;userAdminKey&quot; 设为至少 %1 字节的随机值（例如 &quot;openssl rand -hex 32&quot; 的输出），并在共享用户管理文件夹的每台工作站上设为相同的值。</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>恢复所需的管理员登录</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>只有该备份中的管理员才能恢复它：用户名或密码错误。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>显示统计表</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>截取图表</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>设为报告开始</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>设为报告结束</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>将图表范围设为温度 PDF 的范围</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>将图表范围设为湿度 PDF 的范围</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>重新评估: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>样本总数:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>实际开始时间:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>no alarm</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>备份完成。
%1
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>备份失败。
错误</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>恢复失败。
错误</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>恢复完成。
%1
成功
请重新启动应用程序...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (已停用)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>恢复模式保持记录原样：如此保存后将无法再次打开（%1）。</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>恢复统计到 %1 个样本。数据的最后两个字从不计入，因此不完整的文件会丢失最后的样本。</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>恢复统计到 %1 个样本：第 %2 个样本是已擦除的存储区，因此计数在其之前结束。</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>恢复统计到 %1 个样本：第 %2 个样本含有一个从未写入的字，因此计数在其之前结束。</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>恢复统计到 %1 个样本，即记录仪所示样本的结束处：其后的字是记录仪覆盖记录的配置。</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>恢复统计到已擦除的存储区之前的 %1 个样本，但该记录仪在其配置之上记录且其保存的计数无法说明样本在何处结束：最后的样本可能是其配置的字。请输入它记录的样本数。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>本机的时钟显示 %1，但审计追踪中有更晚的时间 %2。在管理员登录并确认正确时间之前，账户按更晚的时间判定，按该时间此账户已过期。</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>审计追踪中的时间晚于本机的时钟：%1，而时钟显示 %2。</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>如果本机的时钟正确，请确认：确认将写入审计追踪，此后有效期和密码日期都按此时钟判定。</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>该位置的文件包含另一个记录，已保留</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>记录仪无法在密码中保存字符 %1：密码未更改。</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>文件 %1 已存在。它包含另一个记录，既不是此记录也不是其较早的部分，或者无法读取。是否替换？</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>记录仪无法保存字符 %1；这些字符已被省略。</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>恢复模式未填写开始时间：若以当前日期和时间作为开始时间，该记录将无法再次打开（%1）。</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>无读数</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>它将位于记录仪的驱动器上</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>未保存 (数据文件位于记录仪的驱动器上，请使用另存为保存到 %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>请选择报告涵盖的记录仪。</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>多记录仪报告仅涵盖 q7LcdMu 记录仪，而 %1 不是。请只选择 q7LcdMu 记录仪。</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>它超过了此类文件最多可容纳的 %1 字节</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>其设备名称不是记录仪型号名称</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>其采样间隔 %1 s 超过 100 天</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>在容量为 %2 的存储器中计有 %1 个样本，文件中只有 %3 个</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>在容量为 %3 字的存储器中计有 %1 个样本（%2 字），文件中只有 %4 个</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>含有 %1 个样本但没有采样间隔</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>其第一个样本没有有效日期</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>其样本将超过 2099 年</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>文件含 %1 字节，少于其 %2 字节的配置</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>计有 %1 个样本，文件中只有 %2 个</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>其类型字节 %1 属于另一个记录仪系列，而不是 %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>%1 的记录已损坏：%2。仅显示其中包含的样本；记录仪 &gt; 恢复模式 可以修复它。</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 不含任何样本。</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>%1 缺少读数：部分样本没有某个通道的读数。缺失的读数不计入任何数值，并显示为空隙和空白单元格。</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 未记录任何内部温度读数。</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 未记录任何外部温度读数。</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 未记录任何环境温度读数。</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 未记录任何湿度读数。</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 未记录任何光照读数。</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 未记录任何温度读数。</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>%1 的样本格式未知，因此不显示其数值。</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>文件中没有任何内容表明它是记录仪自己的文件还是被截短的副本，因此其从第 %1 个样本起的样本可能不在其时间上</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>无法读取转储</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>无法读回记录仪的数据文件</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>读回的配置与写入的不同</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>读回的配置在以下方面不同：%1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>记录仪的 PDF 与写入的不同</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>记录仪的时钟未响应或偏差 3 s 或更多</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>延时启动</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>延时停止</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>停止时间</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>报警值</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>报警延时</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>已启用的报警</translation>
    </message>
    <message>
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
</TS>
