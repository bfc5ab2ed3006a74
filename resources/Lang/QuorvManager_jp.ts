<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>%1 にファイルのコピーを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: Debian 向けの最初のバージョン：USB ドライブとして検出された q7Lcd データロガーの読み取り・設定・検証 + データロガー自身の PDF レポート + グラフテーマ、自動保存オプション、設定プロファイルを備えた環境設定 + テンプレート読み込み + 監査証跡付きのユーザー管理。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Quorv ソフトウェアチームが開発</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>ロガー誤差 (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>ロガー誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>傾向誤差 (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>傾向誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>調整後の誤差 (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>調整後の誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>調整後の傾向 (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>調整後の傾向 (%%R.H.)</translation>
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
        <translation>誤差 (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>誤差 (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>基準ファイルを開けません: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>基準サンプルがありません: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>%1 行の破損した行をスキップしました: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付 &amp; 時刻</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>誤差</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>画像がないか JPEG 画像ではありません: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>証明書テンプレートの行のフォントサイズが 1～300 ポイントの範囲外です: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>証明書テンプレートに表タイトルの有効なフォントサイズがありません。</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>証明書フォルダーがありません: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>ロガーに証明書の名前に使うシリアル番号がありません。</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>証明書テンプレートがありません: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>調整前</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>調整後</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>指示値 T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>基準値 T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>指示値 周囲T</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>指示値 RH</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>基準値 RH</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>PDF ライブラリが証明書を拒否しました (エラー 0x%1)。</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>証明書を作成できませんでした。</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>証明書が書き込まれませんでした: %1 (%2)</translation>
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
        <translation>判定基準</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>校正レポート自動作成: 停止しました!</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>校正証明書の自動作成を初期化しています...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>開いているロガーがありません。</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>ロガーを選択:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>実行中にロガーが閉じられました。</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>調整前の値を設定:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>%1 の校正をサーバーから取得できませんでした。</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>%1 の校正についてサーバーから応答がありません。</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>調整後の値を設定:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>調整を設定:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>結果を確認:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>%1 のプラトーが限度外か、フィットできませんでした。</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>校正証明書を作成:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>校正レポート自動作成: エラー...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>校正レポート自動作成: 完了...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>ロガーの記録が基準器の記録と重なっていません。</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>フィットには、ロガーが安定していた選択済みのプラトーが3つ以上必要です。</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>シリアル番号はファイル名として使えません: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>結果ファイルを書き込めません: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>サーバーが要求を保護されていないアドレスに送りました。</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>サーバーに接続できません: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>サーバーがエラーを返しました: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>サーバーの応答が想定外の種類です: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>このファイル名は受け付けられません: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>ダウンロードを保存できません: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>メーカーのサーバーの保護されたアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>設定ストアに書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>ロガーの種類:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新しいファームウェアファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新しいファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>ファームウェアを確認</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>ファームウェアのアップグレード... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>ファームウェアを取得しています...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>ファームウェアのアップグレードを準備</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>ロガーが接続されていません。</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>先に同じ種類の他のロガーを取り外してください。</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>ロガーのデータをバックアップできませんでした: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>ファームウェアをアップロード</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>ロガーを再起動</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>アップグレード要求をロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>ファームウェアをアップロードしています...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>時計コマンドを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>ロガーを再設定しています...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>バックアップを読み取れませんでした: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>ロガーを再設定できませんでした。バックアップは次の場所にあります: </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>アップグレード完了...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>ロガーの PDF 用の一時ファイルを作成できません。バックアップは次の場所にあります: </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>アップロードはすでに実行中です。</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>証明書サーバーのアドレスが無効です: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>証明書サーバーのフォルダーが無効です: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>アップロードするものがありません。</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>このファイル名はサーバーに送信できません: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>このファイルを読み取れません: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>アップロードを開始できません。</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>%1 のアップロードに失敗しました: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>アップロードを開始できません: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>このページにはメーカーのウェブページ（ニュース、ソフトウェア更新、ロガーのヘルプ）が表示されます。

このインストールにはアドレスが設定されていません。システム設定フォルダー (/etc/xdg) の Quorv/QuorvManagerInstall.conf に &quot;makerServerAddress&quot;（https アドレス）を設定するか、プログラムと同じフォルダーの &quot;url.txt&quot; ファイルに https アドレスを書いてください。</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>ホームページを表示できません：Web ビューを読み込めませんでした。

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>正しいローカルタイムゾーンを選択してください。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>タイムゾーンの変更は「環境設定」で行います</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>レコード数</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD オプション</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>温度表示/30秒</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>アラーム表示</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度の交互表示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大 / 温度小</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF の範囲</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>最大 / 最小を設定</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>ロガーを再読み込み: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>ロガーのシリアル番号で保存したファイルに、別のロガーの説明が同じファイル名を付けています:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>ファイルを保存しました:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>名前がホームパスの外を指しています</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>自動保存の次のファイルは書き込まれませんでした:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>このシリアル番号では校正日を問い合わせできません: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>校正日を受信できませんでした: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>このシリアル番号では校正日を送信できません: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>校正日は更新されませんでした: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>この説明はサーバーに送信できません: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>証明書の説明は更新されませんでした: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校正証明書の説明を更新しました:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校正証明書の日付を更新しました:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>このシリアル番号では校正ファイルを問い合わせできません: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>校正ファイルを受信できませんでした: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>サーバーの校正ファイルはこのロガーのものではありません: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>校正ファイルが、もう選択されていないロガー宛てに届きました: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>サーバーに校正ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>このインストールにはメーカーのサーバーが設定されていません。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>サーバーにアップグレード情報が見つかりません:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>このアプリケーションは最新です: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>新しいバージョンがあります: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>アップグレードしますか?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>アップグレードプログラムを保存しました。そこからインストールしてください: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>アップグレードに失敗しました: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>ファームウェア一覧を受信できませんでした: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>ファームウェアを受信できませんでした: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>このファイル名はサーバーに送信できません: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>この記録には保存するデータファイルがありません。</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>シークレットサービスが応答しません: 証明書サーバーのパスワードはこのセッションの間だけ保持されます。</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>%1 のロガーは読み込まれません: %2。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>設定は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>メーカーの鍵がインストールされていないため、アップグレードプログラムを検査できません。</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>このアップグレードプログラムはメーカーが署名したものではありません。</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>温度測定のファイルを読み込めません: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>湿度測定のファイルを読み込めません: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>温度測定のファイルがヘッダーより短くなっています: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>温度測定のファイルは旧形式のため結合できません: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>温度測定のファイルには湿度の記録がありません: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>出力先フォルダーがありません: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>結合したファイルを書き込めません: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>結合するテキストファイルを読み込めません: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>ロガー %1 は自動保存の前に閉じられました: その記録は何も保存されていません。</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>各ファイルを誰が書いたかの記録 %1 を読み書きできません。それまでは、このセッションがその記録のために書いたファイル、またはファイル自体がそれを示すファイルだけがその記録のファイルとみなされます。その他のファイルは残され、記録のファイルはその横に番号付きの名前で保存されます。</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>ロガー %1 は何も保存されていません: このホームパスは存在しません: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>パスワードの最大長: 16 文字</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>このロガー / ファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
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
        <translation>下下</translation>
    </message>
    <message>
        <source>L</source>
        <translation>下</translation>
    </message>
    <message>
        <source>N</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>H</source>
        <translation>上</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>上上</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>日時 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>読取数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注記:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様 &amp; 設定</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>概要 / 統計データ                            ファイル生成日時:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>使い捨て 内部温度</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定使用期間:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>記録間隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>上上限:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>下限:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>下下限:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>スペック外</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最小温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用期間:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内時間:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均キネティック温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この q7Lcd の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>この q7Lcd (精度 -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能 0.01°C (°F)) は Quorv の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度証明: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>使用した基準器は National Institute of Standards and Technology にトレーサブルです。装置:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーのシリアル番号:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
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
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>マルチユース 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>マルチユース 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>マルチユース 内部温度</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>相対湿度範囲:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>この q7Lcd の精度は 0%RH～90%RH で ±2.0%RH です。</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>この q7Lcd (精度 -40°C～+80°C で +/-0.2°C (-40°F～+176°F で +/-0.6°F)、分解能 0.01°C (°F)) は Quorv の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>この q7Lcd の精度は -40°C～+80°C で ±0.2°C、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>この q7Lcd の精度は -40°C～+130°C で ±0.3°C です。</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>この q7Lcd の精度は -40°C～+80°C で ±0.3°C です。</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>マルチユース 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>マルチユース 内部温度/湿度</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>この q7Mu (精度 -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能 0.01°C (°F)) は Quorv の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>この q7HT の精度は -40°C～+125°C (-40°F～+257°F) で +/-0.2°C、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この q7MuH の相対湿度の標準精度は 0～100%RH で 1.8 %RH、応答時間 (T63%) は 4s、分解能は 0.01 %RH です。</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>この q7Mu の温度の標準精度は -40°C～+80°C (-40°F～+176°F) で +/-0.2°C、応答時間 (T63%) は 2s、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この q7Mu の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>警報状態/統計</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>マルチユース スマートロガー</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>この uDek (精度 -40°C～-10°C で +/-0.5°C、-10°C～80°C で +/-0.3°C (-40°F～14°F で +/-0.9°F、14°F～176°F で +/-0.6°F)、分解能 0.01°C (°F)) は Caldrino Recorders Calibration Chamber で温度校正されています。</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>この q7Lcd (精度 -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能 0.01°C (°F)) は Quorv の環境試験槽で試験されています。</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quorv ウイルス熱処理プロトコル    ファイル作成日時:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質レポート                 ファイル作成日時:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この q7Lcd の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>作成:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>使用した基準器は National Institute of Standards and Technology にトレーサブルです。</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この q7Mu の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この q7Lcd の相対湿度の標準精度は 0～100%RH で 1.8 %RH、応答時間 (T63%) は 4s、分解能は 0.01 %RH です。</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>サイクル開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>サイクル終了:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>サイクル時間:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>ロガー数:</translation>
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
        <translation>高い &amp; 低い箇所</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>ホット &amp; コールドスポット</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>このレポートは次の生データから作成されました:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#レコード到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1日 %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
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
        <translation>%1 の記録は破損しています: %2。</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>%1 の一部の測定値が欠落しています。</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>注記は %1 ページを参照してください。</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>測定値なし</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付 &amp; 時刻</translation>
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
        <translation>内部照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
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
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>周囲温度 (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>画像をエンコードできませんでした</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>平均:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>エラー: アクセス拒否: 生産</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>バーコードのシリアル番号を待っています</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完了...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> ログ: エラー</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>ロガーの PDF を読み取れません</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>グラフを書き込めません</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>センサーを読み取り</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
このロガーは設定されていません !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度エラー = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>湿度エラー = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>ロガーの日付と時刻=%1
が誤っています: %2秒。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>バージョンを確認</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>バージョンを確認: エラー</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>ロガーの種類のエラー。テンプレート=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>テンプレートを読み込み: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>サーバーから校正調整値を取得</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>エラー: 校正ファイルが見つかりません...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>ダブルチェック...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>ロガーの電源を切る</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>既定の設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>ホームパス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>サブフォルダーの作成基準:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日付 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>区切り文字 &apos;|&apos; の後をファイル名にする</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - Ontario &amp;amp; Quebec - ほとんどの地域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定した場所の現在時刻:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 区切り文字:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活性化エネルギー (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>スタートボタンの遅延 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>サウンドを有効にする</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>自動アップグレードを無効にする</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>ロガー検出時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>タブを切り替える</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>ファイル名に日付と時刻を付ける。</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読み込み</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>ボタン音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>色 / 線幅 / テーマ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>上上限アラーム</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>上限アラーム</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>下限アラーム</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>下下限アラーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルを表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>シリアル番号 (マルチリンク)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線スタイル</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>塗りつぶしスタイル</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>データオプション:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>仕様を追加</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>統計を追加</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>データを追加</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>色付きテキスト</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>色付き背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>マルチリンクを日付と時刻で同期</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>マルチリンクを最初のレコードから同期</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF の色 / 線幅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF の X &amp;&amp; Y 範囲</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範囲</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>グラフから範囲を取得</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終了</translation>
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
        <translation>PDF オプション。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>このアプリケーションで作成する PDF にデータを追加</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>複数選択レポートに MKT を追加</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>作成後に PDF を開く</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>生データモード</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部温度=調整済み / 外部温度=未補正</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD を常時点灯</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>調整前の校正 (校正ファイルを xRV パスに保存)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>ユーザー / 管理者設定のパス</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>ローカルマシン</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>校正証明書サーバーのアドレス</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>校正証明書 FTP ユーザー名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>校正証明書 FTP パスワード</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>プロファイルの編集</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>テンプレートファイル:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>すべてインポート</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定した場所の現在時刻: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校正パス</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 ユーザー / 管理者パス</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>活性化エネルギーは正の数でなければなりません (kJ/mol)。</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>テンプレートファイルがないか、ロガーのデータファイルではありません</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>プロファイルを開く</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>プロファイルを保存できませんでした: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>プロファイルファイルを開けませんでした: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>このファイルにはプロファイルがありません: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>インポートした一部のプロファイルはそのままでは使用できません:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>それでもインポートしますか?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>識別子が %1 バイトを超えているため &quot;%2&quot; に切り詰めます</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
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
        <translation> 周囲温度</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> 内部温度</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>上上限アラーム:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>上上限 連続時間の遅延:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>上上限 合計時間の遅延:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>上上限 スペック外:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>上限アラーム:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>上限 連続時間の遅延:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>上限 合計時間の遅延:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>上限 スペック外:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>下限アラーム:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>下限 連続時間の遅延:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>下限 合計時間の遅延:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>下限 スペック外:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>下下限アラーム:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>下下限 連続時間の遅延:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>下下限 合計時間の遅延:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>下下限 スペック外:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>記録間隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記録期間:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>調整済みの校正:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>湿度単位:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度単位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>相対湿度範囲:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度範囲:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様 &amp; 設定</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最小温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均キネティック温度:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#レコード到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用期間:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>スペック内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>ダウンロード日時:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーのシリアル番号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>オドメーター:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>複数回</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>最大温度%1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>最小温度%1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>平均温度%1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>最大湿度%1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>最小湿度%1</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>テンプレート #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>データなし...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>パスワードは 8 文字以上で、数字と大文字を含める必要があります。ユーザー名、現在のパスワード、前回のパスワードとは異なるものにしてください。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>ユーザー管理の新しいパスワード。
古いパスワードと新しいパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>古いパスワード:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>ユーザー管理の新しいパスワード。
管理者のパスワードを決めてください。</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>同じ新しいパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>古いパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>パスワードの確認:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>ユーザー管理ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>新しい oRik ファイル...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>コマンドファイル %1 を書き込めませんでした</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>ロガーのドライブにフォルダー %1 がありません</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用できる回数が残っていません。</translation>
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
        <translation>使用できる回数が残っていません。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>ロガーの温度の内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>ロガーの湿度の内容:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: 記録の開始が 2099 年より後になります。</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>記録の開始が 2099 年より後になります</translation>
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
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用できる回数が残っていません。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>ロガーの温度の内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>ロガーの周囲温度の内容:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>ロガーの湿度の内容:</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(最大 %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>メーカーのファームウェア用キーがインストールされていません: サーバーからのイメージは拒否されます。</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>ファームウェアマニフェストの署名がメーカーのものではありません。</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>メーカーのサーバーが設定されていません。</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>ファームウェア一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>サーバーはこのロガーのファームウェアイメージを示しませんでした: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>ファームウェアマニフェストを取得できませんでした。</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>ファームウェアマニフェストの署名を取得できませんでした。</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>ファームウェアイメージを取得できませんでした: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>ファームウェアイメージがメーカーの署名したものではありません: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>ダウンロードしたファームウェアの保存フォルダーがありません。</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>ファームウェアイメージを保存できませんでした: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>HEX レコードが不正か途中で切れています: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>HEX レコードのチェックサムエラー: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>HEX ファイルに終了レコードがありません。</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>イメージは %1 バイトです。%2 のイメージは %3 バイトです。</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>イメージのチェックサムが正しくありません。</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>このイメージはこのロガーファミリー用ではありません (タグ %1)。</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>ファームウェア %1 はこの世代のロガーでは動作しません。</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>ファームウェアファイルを読み込めません: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>ファイルがファームウェアイメージとしては大きすぎます。</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>コマンドを書き込めませんでした: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>ファームウェアを書き込めませんでした: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>ロガーのデータファイルが &quot;.QRV&quot; ファイルではありません: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>&quot;.hex&quot; ファイルではありません: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>イメージを書き込めませんでした: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>HEX ファイルはアップロード前に変換する必要があります。</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>インストールファイル %1 はありますが、このアカウントではその全体を読み込めません: %2。

このファイルがないとプログラムは起動しません。プログラムをインストールした人が、ファイルまたはそのアクセス権を修復できます。</translation>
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
        <translation>内部照度</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>周囲温度</translation>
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
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / アラーム</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>上上限</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>下下限</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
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
        <translation>遅延あり</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>アラームを手動でリセット</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>停止ボタンを有効にする</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時間</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時刻</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>遅延付き手動開始</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>温度で自動開始</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED をオンデマンド表示</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常時点灯</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>手動再開を有効にする</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>記録期間</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>記録間隔</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>HVT を有効にする</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度オフセット</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>現在の使用回</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大使用回数 (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度オフセット</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>校正日を更新</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>リセット回数</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>テキストの追加 / 編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存してデータを更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>データロガー / ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>復旧モード</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復旧</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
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
        <translation>アラーム</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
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
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>新しい q7Lcd ファイルを作成</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレートを読み込み</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel を保存</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel ファイルを保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>uDek</source>
        <translation>uDek</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>このファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>ロガーをプログラム</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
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
        <translation>新しい q7 ファイルを作成</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>すべての校正調整を設定</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>すべての校正調整をリセット</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>すべての初回校正を設定</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>すべての初回校正をリセット</translation>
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
        <translation>クラウドから校正を取得</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>校正ファイルを開く</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生産タブ</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Excel に一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>テキストに一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>PDF に一括エクスポート</translation>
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
        <translation>ユーザー / 管理者のバックアップ</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>ユーザー / 管理者の復元</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>すべての調整前の値を設定</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>すべての調整前の値をリセット</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>すべての調整後の値を設定</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>すべての調整後の値をリセット</translation>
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
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>ロガーを検証しています: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時間を過ぎています。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時刻を過ぎています。</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>設定できるのは接続されたロガーだけです: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>ロガーを設定: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>設定に失敗しました。ロガー: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>検証に失敗しました。ロガー: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備完了。ロガーを取り外してください: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>記録を終了させる自動停止時刻の後に発生しうる開始オプションを選択していることに注意してください。</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>このホームパスは存在しません: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>選択したテンプレートは現在のデバイスに合いません: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>このインストールには文書サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>監査証跡を書き込めないため、この操作は行われませんでした: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>アクセス拒否: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>有効な調整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校正点 (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、設定 &amp; 構成</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>計算</translation>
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
        <translation>校正情報</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>チャンバーのルックアップテーブル</translation>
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
        <translation>段:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>基準の位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>データを更新するにはロガーを再接続してください。</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>ロガーを管理者モードにしてください。</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>ロガーをユーザーモードにしてください。</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度パス:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度パス:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終パス:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 校正ファイルを開く</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>この校正ファイルは読み取れないか破損しています: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>ロガーに校正を設定: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>ロガーから校正を消去: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数は次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>校正ファイルのフォルダーがありません: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>この ID はファイル名に使えません: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>校正ファイルを書き込めませんでした: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>オドメーター</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>確認なし</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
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
        <translation>パスワードは 6 文字以上で、数字と大文字をそれぞれ 1 つ以上含めてください。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>パスワードを再入力:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>社員 ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>アカウントの有効期限:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>アクセスレベル:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>有効?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>パスワードの有効期間 (日):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>パスワードの期限切れ後、アカウントのロックを解除できる人:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>監査証跡にメッセージを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動ログアウトまでの時間 (分)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>一括生産</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生産パス</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>バーコードリーダーを有効にする</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガーを停止</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>QRV を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガーの PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>ファームウェアバージョンを確認</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最少記録数</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>リセット回数を確認</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>センサーを読み取り (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>日付と時刻を確認 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>ロガーの電源を切る</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>校正を消去</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>サーバーから校正を取得</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>概要番号を増やす #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校正位置</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>校正処理を開始</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>基準とロガーの曲線を同期</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>初回校正</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>調整前</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>調整後</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>xRV パス:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度基準ファイル:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度基準ファイル:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF パス:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>安定度 +/-(°C):</translation>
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
        <translation>既定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF を作成</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>アップグレードを確認</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>証明を作成</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>設定から取得</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>一括の証明</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>QRV からの証明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>ロットの証明</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱処理レポート</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV を確認</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT を読み取り</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>QRV を更新</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC を同期</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>チャンバーのルックアップテーブルを採用しませんでした: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>有効な数値ではありません: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>有効な点数ではありません: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 基準の校正ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 ロガーの校正パス</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校正レポートの PDF パス</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>レポートの判定基準が有効な数値ではありません。</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>結果を書き込みました: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>開いているロガーがありません。</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>%2 の校正ファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>証明書を書き込みました: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>名前がホームパスの外を指しています</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>この記録には横にエクスポートするデータファイルがありません。先に保存してください</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>次のファイルは書き込まれませんでした:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>次のファイルは開かれませんでした:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>データファイル (.qrv) ではありません</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>これはフォルダーです</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>ファイルが破損しているか途中で切れています</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>既知のロガーのデータファイルではありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>ロガーのシリアル番号で保存しました。別のロガーの説明が同じファイル名を付けています:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>ファイルは保存されませんでした: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;テキストファイル (*.txt);;Excel ファイル (*.csv);;PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 名前を付けてファイルを保存...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>その間にロガーの一覧が変わりました。何も保存されていません。</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>何も保存されていません: 名前の末尾は .qrv、.txt、.csv、.pdf のいずれかにしてください。</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>このロガーでは使用レポートを書き込めません</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>このユーザーはファイルを保存できません</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>設定前に保存しました:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>ロガー %2 の %1 件の記録を保存できませんでした (%3)。設定するとこれらは消去されます。それでも設定しますか?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>グラフが描画されていません</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>グラフをクリップボードにコピー。</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>保存されていません (このロガーのデータファイル形式がありません): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>保存されていません (接続中のロガーです。名前を付けて保存を使ってください): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>保存されていません (まだデータファイルがありません。名前を付けて保存を使ってください): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>保存されていません (アクセス拒否): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>保存に失敗しました: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>ロガーのメモリダンプではありません</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>ファイルを保存する権限がありません</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>このファイルはすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>横にあるデータファイルはそのまま残しました</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>%1 の生産テストが見つかりません</translation>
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
        <translation>%1 温度ロガーのパス</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 湿度ロガーのパス</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 最終結合パス</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>異なるロガー: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>湿度の記録がない温度の記録 %1 件を除外しました: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>異なるロガーのテキストファイルのため結合しませんでした: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>結合しました: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>全体を表示しました。再読み込みするデータファイルはありません: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>レコード数は 0 より大きい整数でなければなりません: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>メモリに入るレコードは最大 %1 件です。</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>開始時間は dd/MM/yyyy hh:mm:ss 形式の日付と時刻でなければなりません: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>レポートを書き込めませんでした</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>校正日を取得: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>サーバーの校正ファイルを読み取れません: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>準備完了: %1 を接続してください...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>準備完了: ロガーを接続してください...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>テンプレートを選択</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>パスワードの誤りが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>ユーザー管理フォルダーにアクセスできません。</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>ユーザーファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>ユーザーファイルがありませんが、フォルダーには監査証跡があります。</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>ユーザーファイルがプログラムの外で変更されました。</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>警告: この監査証跡はプログラムの外で、エントリ %1 以降が変更されています。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>監査証跡を書き込めないため、誰もログインできません。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 ユーザー: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>再び読み取れるようになるか、バックアップから復元されるまで、誰もログインできません。</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>復元...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 バックアップ先のパス</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 復元元のパス</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告!

パスワードが正しくありません。もう一度お試しください...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は使用されています: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>この社員 ID は使用されています: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>最後に書き込んだ証明書を証明書サーバーへ送信</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>アップロードする証明書が書き込まれていません。</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>環境設定に証明書サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>アップロード中です。</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>校正証明書をアップロード:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>証明書をアップロードしました。</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>FTP エラー: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>証明書サーバーのアカウント %1 のパスワード:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>%1 アラームレベル (%2) は %3 アラームレベル (%4) より上でなければなりません</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>%1 アラームレベル (%2) がセンサーの範囲外です</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>ロガーには何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>ロガーの PDF 用の一時ファイルを作成できません。</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 / 最大 %2 文字</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>ユーザー管理をオフにする...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>ロガーには何も書き込まれませんでした：</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>ロガー %2 の %1 件のサンプルは %3 に保存されています。設定するとロガーから消去されます。今すぐ設定しますか？</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>許容範囲：%1 ～ %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>警告：監査証跡またはユーザーファイルがチェックに合格しませんでした：</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>監査証跡またはユーザーファイルがチェックに合格しませんでした。フォルダーが復元されるか損傷が確認されるまで、管理者のみがログインできます。</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>監査証跡またはユーザーファイルがチェックに合格しませんでした：</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>バックアップからフォルダーを復元するか、損傷を確認してください。確認は監査証跡に書き込まれ、以後フォルダーは現状のまま扱われます。</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>ユーザー管理をオフにしますか？次回の起動からは誰もログインせず、監査証跡には何も書き込まれません。</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>ユーザー管理はオンのままです：ユーザーファイルを書き込めません。</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>ユーザー管理は次回の起動からオフになります。
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>停止、再開始可能</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (ファイル)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再開始</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>「設定」タブの変更は %1 のために保持されました。ロガーを設定したときにロガーに書き込まれます。</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>ロガーを設定するには開始方法（%1、%2、%3）を選択してください。</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>%1 に接続されたロガー</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>新しいファイル（未保存）</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>ファイル %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>インストール設定でユーザー管理が強制的に有効になっていますが、ユーザー管理フォルダー (&quot;userAdminFolder&quot;) が指定されていません。</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>ユーザー管理フォルダーにユーザーファイルがなく、インストール設定ではそこでの初回起動が許可されていません (&quot;userAdminFirstStart&quot;)。</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>ユーザー管理はオンですが、このインストールには整合性キーがないため、誰もログインできません。

/etc/xdg/Quorv/QuorvManagerInstall.conf にあるインストール値 &quot;userAdminKey&quot; に、%1 バイト以上のランダムな値（例：&quot;openssl rand -hex 32&quot; の出力）を設定してください。ユーザー管理フォルダーを共有するすべての端末で同じ値にします。</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>復元のための管理者ログイン</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>このバックアップを復元できるのはその管理者だけです：ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルを表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>グラフをキャプチャ</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>レポートの開始に設定</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>レポートの終了に設定</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>グラフの範囲を温度 PDF に合わせる</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>グラフの範囲を湿度 PDF に合わせる</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>再評価: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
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
        <translation>バックアップが完了しました。
%1
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>バックアップに失敗しました。
エラー</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>復元に失敗しました。
エラー</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>復元が完了しました。
%1
成功
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (無効)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>復旧モードは記録をそのままにしました。このまま保存すると、再び開くことができません (%1)。</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>復旧で数えたレコードは %1 件です。データの最後の 2 ワードは数えられないため、途中で切れたファイルでは最後のサンプルが失われます。</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>復旧で数えたレコードは %1 件です。レコード %2 は消去されたメモリのため、その手前で数えるのを終えました。</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>復旧で数えたレコードは %1 件です。レコード %2 に一度も書き込まれていないワードがあるため、その手前で数えるのを終えました。</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>復旧で数えたレコードは %1 件です。ロガーが示すサンプルの終わりまでで、その後のワードはロガーが上書きして記録する設定です。</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>復旧で消去されたメモリまでに数えたレコードは %1 件ですが、このロガーは設定の上に記録し、保存された件数ではサンプルの終わりがわかりません。最後のレコードは設定のワードである可能性があります。記録したレコード数を入力してください。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>このコンピューターの時計は %1 を示していますが、監査証跡にはそれより後の時刻 %2 があります。管理者がログインして正しい時刻を確認するまで、アカウントは後の時刻で判定され、その時刻ではこのアカウントは期限切れです。</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>監査証跡には、このコンピューターの時計より後の時刻 %1 があります。時計の表示は %2 です。</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>このコンピューターの時計が正しければ、確認してください。確認は監査証跡に書き込まれ、以後、有効期限とパスワードの日付はこの時計で判定されます。</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>時刻を確認</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>そこにあるファイルは別の記録を含むため、保持されました</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>ロガーはパスワードに文字 %1 を保存できません。パスワードは変更されませんでした。</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>ファイル %1 は既に存在します。この記録でもその以前の部分でもない別の記録を含むか、読み取れる記録を含みません。置き換えますか?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>ロガーは文字 %1 を保存できません。これらの文字は省略されました。</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>復旧モードは開始時間を空欄のままにしました。現在の日時を開始時間にすると、記録を再び開くことができません (%1)。</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>測定値なし</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>ロガーのドライブ上に置かれることになります</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>保存されていません (データファイルはロガーのドライブ上にあります。名前を付けて保存で %1 に保存してください): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>レポートの対象とするロガーを選択してください。</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>複数ロガーのレポートは q7LcdMu ロガーだけが対象で、%1 は該当しません。q7LcdMu ロガーだけを選択してください。</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>この種類のファイルが持てる %1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>デバイス名がロガーのモデル名ではありません</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>記録間隔 %1 s が 100 日を超えています</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>容量 %2 のメモリに %1 個のサンプルを数えていますが、ファイルには %3 個しかありません</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>容量 %3 ワードのメモリに %1 個のサンプル（%2 ワード）を数えていますが、ファイルには %4 個しかありません</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>記録間隔なしで %1 個のサンプルがあります</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>最初のサンプルに有効な日付がありません</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>サンプルが 2099 年を超えてしまいます</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>ファイルは %1 バイトで、%2 バイトの設定より少ないです</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>%1 個のサンプルを数えていますが、ファイルには %2 個しかありません</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>タイプバイト %1 は別のロガーファミリーのもので、%2 ではありません</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>%1 の記録は破損しています: %2。含まれているサンプルのみを表示します。ロガー &gt; 復旧モード で修復できます。</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 にはサンプルがありません。</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>%1 の測定値が欠落しています: 一部のサンプルに、あるチャンネルの測定値がありません。欠落した測定値はすべての数値から除外され、途切れと空のセルとして表示されます。</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 は内部温度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 は外部温度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 は周囲温度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 は湿度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 は照度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 は温度の測定値を記録していません。</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>%1 のレコードの形式が不明なため、その値は表示されません。</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>ファイルにはロガー自身のファイルか途中で切れたコピーかを示すものがないため、サンプル %1 以降のサンプルは本来の時刻にないかもしれません</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>ダンプを読み取れません</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>ロガーのデータファイルを読み戻せませんでした</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>読み戻した設定が書き込んだ設定と異なります</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>読み戻した設定が次の点で異なります: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>ロガーの PDF が書き込んだものと異なります</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>ロガーの時計が応答しないか、3 s 以上ずれています</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>遅延スタート</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>遅延ストップ</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>停止時間</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>アラームレベル</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>有効なアラーム</translation>
    </message>
    <message>
        <source>model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
</context>
</TS>
