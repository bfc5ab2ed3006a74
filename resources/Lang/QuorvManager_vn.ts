<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Là một thư mục</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>no copy of the file could be written in %1</source>
        <translation>không thể ghi bản sao của tệp vào %1</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: first version for Debian: q7Lcd loggers found as USB drives, read, configured and verified + the logger&apos;s own PDF report + Preferences with graph themes, automatic saving options and configuration profiles + Load Template + user administration with audit trail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;1.26.02 - 12/14/2026: phiên bản đầu tiên cho Debian: thiết bị ghi dữ liệu q7Lcd được nhận dạng như ổ USB, được đọc, cấu hình và kiểm tra + báo cáo PDF riêng của thiết bị ghi + Tùy chọn với giao diện đồ thị, tùy chọn lưu tự động và hồ sơ cấu hình + Tải mẫu + quản trị người dùng với nhật ký kiểm tra.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the Quorv software team</source>
        <translation>Được phát triển bởi nhóm phần mềm Quorv</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Sai số thiết bị ghi (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Sai số thiết bị ghi (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Sai số xu hướng (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Sai số xu hướng (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Sai số sau hiệu chỉnh (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Sai số sau hiệu chỉnh (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Xu hướng sau hiệu chỉnh (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Xu hướng sau hiệu chỉnh (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Độ ẩm (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Sai số (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Sai số (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>Cannot open the reference file: </source>
        <translation>Không mở được tệp chuẩn: </translation>
    </message>
    <message>
        <source>No reference samples in: </source>
        <translation>Không có mẫu chuẩn trong: </translation>
    </message>
    <message>
        <source>%1 damaged lines skipped in: </source>
        <translation>Đã bỏ qua %1 dòng hỏng trong: </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Điểm đặt</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Thiết bị ghi</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Sai số</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>The image is missing or no JPEG image: %1</source>
        <translation>Thiếu hình ảnh hoặc không phải ảnh JPEG: %1</translation>
    </message>
    <message>
        <source>Certificate template line with a font size outside 1 to 300 points: %1</source>
        <translation>Dòng mẫu chứng chỉ có cỡ chữ ngoài khoảng 1 đến 300 điểm: %1</translation>
    </message>
    <message>
        <source>The certificate template sets no valid font size for the table titles.</source>
        <translation>Mẫu chứng chỉ không đặt cỡ chữ hợp lệ cho tiêu đề bảng.</translation>
    </message>
    <message>
        <source>The certificate folder does not exist: %1</source>
        <translation>Thư mục chứng chỉ không tồn tại: %1</translation>
    </message>
    <message>
        <source>The logger has no serial to name its certificate by.</source>
        <translation>Thiết bị ghi không có số sê-ri để đặt tên cho chứng chỉ.</translation>
    </message>
    <message>
        <source>No certificate template: %1</source>
        <translation>Không có mẫu chứng chỉ: %1</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Số đọc T</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Chuẩn T</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Số đọc T.m.trường</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Số đọc RH</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Chuẩn RH</translation>
    </message>
    <message>
        <source>The PDF library refused the certificate (error 0x%1).</source>
        <translation>Thư viện PDF đã từ chối chứng chỉ (lỗi 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be made.</source>
        <translation>Không tạo được chứng chỉ.</translation>
    </message>
    <message>
        <source>The certificate was not written: %1 (%2)</source>
        <translation>Chứng chỉ chưa được ghi: %1 (%2)</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Đạt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Không đạt</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Tiêu chí chấp nhận</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Báo cáo hiệu chuẩn tự động: Đã dừng !</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Đang khởi tạo quy trình chứng chỉ hiệu chuẩn tự động...</translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Không có thiết bị ghi nào đang mở.</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Chọn thiết bị ghi:%1</translation>
    </message>
    <message>
        <source>Loggers were closed during the run.</source>
        <translation>Các thiết bị ghi đã bị đóng trong khi chạy.</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Đặt trạng thái trước hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>The calibration of %1 could not be fetched from the server.</source>
        <translation>Không lấy được hiệu chuẩn của %1 từ máy chủ.</translation>
    </message>
    <message>
        <source>No calibration reply from the server for %1.</source>
        <translation>Máy chủ không trả lời hiệu chuẩn cho %1.</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Đặt trạng thái sau hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Đặt hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Kiểm tra kết quả:%1</translation>
    </message>
    <message>
        <source>A plateau of %1 lies outside its limit or was not fitted.</source>
        <translation>Một mức ổn định của %1 nằm ngoài giới hạn hoặc không khớp được.</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Tạo chứng chỉ hiệu chuẩn:%1</translation>
    </message>
    <message>
        <source>CalReport Auto: ERROR...</source>
        <translation>Báo cáo hiệu chuẩn tự động: LỖI...</translation>
    </message>
    <message>
        <source>CalReport Auto: done...</source>
        <translation>Báo cáo hiệu chuẩn tự động: xong...</translation>
    </message>
    <message>
        <source>The logger&apos;s recording does not overlap the reference&apos;s.</source>
        <translation>Bản ghi của thiết bị ghi không trùng khoảng thời gian với bản ghi của thiết bị chuẩn.</translation>
    </message>
    <message>
        <source>A fit needs at least three selected plateaus over which the logger was steady.</source>
        <translation>Việc khớp hàm cần ít nhất ba đoạn ổn định đã chọn, trong đó thiết bị ghi ở trạng thái ổn định.</translation>
    </message>
    <message>
        <source>The serial is no file name: </source>
        <translation>Số sê-ri không dùng được làm tên tệp: </translation>
    </message>
    <message>
        <source>Cannot write the results file: </source>
        <translation>Không thể ghi tệp kết quả: </translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server sent the request to an unprotected address.</source>
        <translation>Máy chủ đã gửi yêu cầu đến một địa chỉ không được bảo vệ.</translation>
    </message>
    <message>
        <source>The server cannot be reached: </source>
        <translation>Không kết nối được máy chủ: </translation>
    </message>
    <message>
        <source>The server answered with an error: %1</source>
        <translation>Máy chủ trả lời bằng một lỗi: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is of an unexpected kind: </source>
        <translation>Câu trả lời của máy chủ thuộc loại không mong đợi: </translation>
    </message>
    <message>
        <source>This file name is not accepted: </source>
        <translation>Tên tệp này không được chấp nhận: </translation>
    </message>
    <message>
        <source>The download cannot be saved: </source>
        <translation>Không lưu được nội dung tải xuống: </translation>
    </message>
    <message>
        <source>No protected address of the maker&apos;s server is set.</source>
        <translation>Chưa đặt địa chỉ được bảo vệ của máy chủ nhà sản xuất.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Máy chủ không trả lời kịp thời.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Câu trả lời của máy chủ quá lớn.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>the settings store could not be written</source>
        <translation>không thể ghi kho cài đặt</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loại thiết bị ghi:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.qvf)</source>
        <translation>%1 (*.hex);;%2 (*.qvf)</translation>
    </message>
    <message>
        <source>Fetching firmware...</source>
        <translation>Đang lấy firmware...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Chờ thiết bị ghi khởi động lại...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Thiết bị ghi chưa được kết nối.</translation>
    </message>
    <message>
        <source>Unplug the other loggers of this kind first.</source>
        <translation>Hãy rút các thiết bị ghi khác cùng loại trước.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be backed up: </source>
        <translation>Không sao lưu được dữ liệu của thiết bị ghi: </translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Tải lên firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Khởi động lại thiết bị ghi</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Không ghi được yêu cầu nâng cấp vào thiết bị ghi.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Đang tải lên firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Không ghi được lệnh đồng hồ.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Đang cấu hình lại thiết bị ghi...</translation>
    </message>
    <message>
        <source>The backup could not be read: </source>
        <translation>Không đọc được bản sao lưu: </translation>
    </message>
    <message>
        <source>The logger could not be reconfigured; its backup is </source>
        <translation>Không cấu hình lại được thiết bị ghi; bản sao lưu của nó là </translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Nâng cấp xong...</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF; its backup is </source>
        <translation>Không tạo được tệp tạm cho PDF của thiết bị ghi; bản sao lưu của nó là </translation>
    </message>
</context>
<context>
    <name>CFtpsUpload</name>
    <message>
        <source>An upload is already running.</source>
        <translation>Một lần tải lên đang chạy.</translation>
    </message>
    <message>
        <source>The certificate server&apos;s address is not valid: </source>
        <translation>Địa chỉ máy chủ chứng chỉ không hợp lệ: </translation>
    </message>
    <message>
        <source>The certificate server&apos;s folder is not valid: </source>
        <translation>Thư mục máy chủ chứng chỉ không hợp lệ: </translation>
    </message>
    <message>
        <source>There is nothing to upload.</source>
        <translation>Không có gì để tải lên.</translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Không gửi được tên tệp này lên máy chủ: </translation>
    </message>
    <message>
        <source>This file cannot be read: </source>
        <translation>Không đọc được tệp này: </translation>
    </message>
    <message>
        <source>The upload cannot be started.</source>
        <translation>Không bắt đầu tải lên được.</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Tải lên %1 thất bại: %2</translation>
    </message>
    <message>
        <source>The upload cannot be started: %1</source>
        <translation>Không bắt đầu tải lên được: %1</translation>
    </message>
</context>
<context>
    <name>CHomeView</name>
    <message>
        <source>The Home tab shows the maker&apos;s web page: news, software updates and help for your loggers.

No address is set for this installation. Set &quot;makerServerAddress&quot; (an https address) in Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an https address in the file &quot;url.txt&quot; beside the program.</source>
        <translation>Trang này hiển thị trang web của nhà sản xuất: tin tức, bản cập nhật phần mềm và trợ giúp cho thiết bị ghi của bạn.

Chưa đặt địa chỉ nào cho bản cài đặt này. Hãy đặt &quot;makerServerAddress&quot; (một địa chỉ https) trong Quorv/QuorvManagerInstall.conf ở thư mục cấu hình hệ thống (/etc/xdg), hoặc ghi một địa chỉ https vào tệp &quot;url.txt&quot; bên cạnh chương trình.</translation>
    </message>
    <message>
        <source>The Home page cannot be shown: its web view could not be loaded.

%1</source>
        <translation>Không thể hiển thị trang chủ: không tải được khung xem web.

%1</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Hãy chắc chắn chọn đúng múi giờ địa phương.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Để đổi múi giờ, vào &quot;Tùy chọn&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Số mẫu</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Ngày / giờ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Bắt đầu / dừng</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Hiện nhiệt độ/30s</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Hiện cảnh báo</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên nhiệt độ/độ ẩm</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Độ ẩm lớn / nhiệt độ nhỏ</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Phạm vi PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Đầy đủ</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Đặt tối đa / tối thiểu</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Reload Logger: </source>
        <translation>Tải lại thiết bị ghi: </translation>
    </message>
    <message>
        <source>Files saved under the logger&apos;s serial, another logger&apos;s description names the same files:</source>
        <translation>Tệp được lưu theo số sê-ri của thiết bị ghi, mô tả của một thiết bị ghi khác đặt tên trùng các tệp đó:</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Đã lưu tệp thành công:</translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>tên của nó dẫn ra ngoài đường dẫn gốc</translation>
    </message>
    <message>
        <source>These files of the automatic save were not written:</source>
        <translation>Các tệp lưu tự động này chưa được ghi:</translation>
    </message>
    <message>
        <source>Calibration dates cannot be asked for this serial: </source>
        <translation>Không hỏi được ngày hiệu chuẩn cho số sê-ri này: </translation>
    </message>
    <message>
        <source>Calibration dates not received: </source>
        <translation>Không nhận được ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>The calibration dates cannot be sent for this serial: </source>
        <translation>Không gửi được ngày hiệu chuẩn cho số sê-ri này: </translation>
    </message>
    <message>
        <source>The calibration dates were not updated: </source>
        <translation>Ngày hiệu chuẩn chưa được cập nhật: </translation>
    </message>
    <message>
        <source>This description cannot be sent to the server: </source>
        <translation>Không gửi được mô tả này lên máy chủ: </translation>
    </message>
    <message>
        <source>The certificate description was not updated: </source>
        <translation>Mô tả chứng chỉ chưa được cập nhật: </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Đã cập nhật mô tả chứng chỉ hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Đã cập nhật ngày chứng chỉ hiệu chuẩn:</translation>
    </message>
    <message>
        <source>The calibration file cannot be asked for this serial: </source>
        <translation>Không hỏi được tệp hiệu chuẩn cho số sê-ri này: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>Calibration file not received: </source>
        <translation>Không nhận được tệp hiệu chuẩn: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file is not the one of this logger: </source>
        <translation>Tệp hiệu chuẩn của máy chủ không phải của thiết bị ghi này: </translation>
    </message>
    <message>
        <source>The calibration file came for a logger that is no longer selected: </source>
        <translation>Tệp hiệu chuẩn đến cho một thiết bị ghi không còn được chọn: </translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set for this installation.</source>
        <translation>Chưa đặt máy chủ nhà sản xuất cho bản cài đặt này.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Không tìm thấy thông tin nâng cấp trên máy chủ:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Ứng dụng này đã là bản mới nhất: </translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Có phiên bản mới: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không ?</translation>
    </message>
    <message>
        <source>The upgrade program was saved; install it from there: </source>
        <translation>Chương trình nâng cấp đã được lưu; hãy cài đặt từ đó: </translation>
    </message>
    <message>
        <source>The upgrade failed: </source>
        <translation>Nâng cấp thất bại: </translation>
    </message>
    <message>
        <source>Firmware list not received: </source>
        <translation>Không nhận được danh sách firmware: </translation>
    </message>
    <message>
        <source>Firmware not received: </source>
        <translation>Không nhận được firmware: </translation>
    </message>
    <message>
        <source>This file name cannot be sent to the server: </source>
        <translation>Không gửi được tên tệp này lên máy chủ: </translation>
    </message>
    <message>
        <source>This record has no data file to save.</source>
        <translation>Bản ghi này không có tệp dữ liệu để lưu.</translation>
    </message>
    <message>
        <source>No secret service answers: the certificate server password is kept for this session only.</source>
        <translation>Không có dịch vụ bí mật nào trả lời: mật khẩu máy chủ chứng chỉ chỉ được giữ trong phiên này.</translation>
    </message>
    <message>
        <source>The logger on %1 is not read: %2.</source>
        <translation>Thiết bị ghi trên %1 không được đọc: %2.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Cài đặt chưa được lưu: %1</translation>
    </message>
    <message>
        <source>No maker&apos;s key is installed, so the upgrade program cannot be checked.</source>
        <translation>Chưa cài đặt khóa của nhà sản xuất nên không thể kiểm tra chương trình nâng cấp.</translation>
    </message>
    <message>
        <source>The upgrade program is not the one the maker signed.</source>
        <translation>Chương trình nâng cấp không phải là chương trình do nhà sản xuất ký.</translation>
    </message>
    <message>
        <source>Cannot read the temperature run&apos;s file: </source>
        <translation>Không thể đọc tệp của lần đo nhiệt độ: </translation>
    </message>
    <message>
        <source>Cannot read the humidity run&apos;s file: </source>
        <translation>Không thể đọc tệp của lần đo độ ẩm: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file is shorter than its header: </source>
        <translation>Tệp của lần đo nhiệt độ ngắn hơn phần đầu của nó: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file has the older layout, which cannot be merged: </source>
        <translation>Tệp của lần đo nhiệt độ có định dạng cũ, không thể gộp: </translation>
    </message>
    <message>
        <source>The temperature run&apos;s file records no humidity: </source>
        <translation>Tệp của lần đo nhiệt độ không ghi độ ẩm: </translation>
    </message>
    <message>
        <source>The output folder does not exist: </source>
        <translation>Thư mục đích không tồn tại: </translation>
    </message>
    <message>
        <source>Cannot write the merged file: </source>
        <translation>Không thể ghi tệp đã gộp: </translation>
    </message>
    <message>
        <source>Cannot read the text files to merge: </source>
        <translation>Không thể đọc các tệp văn bản cần gộp: </translation>
    </message>
    <message>
        <source>The logger %1 was closed before its automatic save: nothing of its recording was saved.</source>
        <translation>Thiết bị ghi %1 đã bị đóng trước khi lưu tự động: không có gì trong bản ghi của nó được lưu.</translation>
    </message>
    <message>
        <source>The record of who wrote each file, %1, cannot be read or written. Until it can, a file counts as a recording&apos;s only where this session wrote it for that recording or the file itself shows it; any other file is kept, and the recording&apos;s files take a numbered name beside it.</source>
        <translation>Không thể đọc hoặc ghi sổ ghi ai đã ghi từng tệp, %1. Cho đến khi có thể, một tệp chỉ thuộc về một bản ghi khi phiên này đã ghi nó cho bản ghi đó hoặc chính tệp cho thấy điều đó; mọi tệp khác được giữ lại, và các tệp của bản ghi nhận một tên được đánh số bên cạnh.</translation>
    </message>
    <message>
        <source>Nothing of the logger %1 was saved: this home path doesn&apos;t exist: %2</source>
        <translation>Không có gì của thiết bị ghi %1 được lưu: đường dẫn gốc này không tồn tại: %2</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn văn bản</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Không có mật khẩu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Thiết bị ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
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
        <translation>RT</translation>
    </message>
    <message>
        <source>L</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>H</source>
        <translation>C</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Số lần đọc</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; cấu hình</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Tóm tắt / thống kê         Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Dùng một lần nhiệt độ trong</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <source>%1 Admin</source>
        <translation>%1 Admin</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Thời lượng chuyến cấu hình:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số mẫu:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trì hoãn bắt đầu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Cấu hình bởi:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Cấu hình ngày:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>RC:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>T:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>RT:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Ngoài thông số</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Thời gian trong thông số:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang đang dùng:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quorv.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Công bố độ chính xác: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn đến National Institute of Standards and Technology. Thiết bị:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm tối đa:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm tối thiểu:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm trung bình:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Dùng nhiều lần nhiệt độ/độ ẩm</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Dùng nhiều lần nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Dùng nhiều lần nhiệt độ trong</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác ±2.0%RH từ 0%RH đến 90%RH.</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác +/-0.2°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quorv.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Lcd này có độ chính xác ±0.2°C từ -40°C đến +80°C và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác ±0.3°C từ -40°C đến +130°C.</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác ±0.3°C từ -40°C đến +80°C.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Dùng nhiều lần nhiệt độ cao</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Dùng nhiều lần nhiệt độ/độ ẩm trong</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quorv.</source>
        <translation>Thiết bị q7Mu này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quorv.</translation>
    </message>
    <message>
        <source>This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7HT này có độ chính xác +/-0.2°C từ -40°C đến +125°C (-40°F đến +257°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Thiết bị q7MuH này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <source>This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Mu này có độ chính xác nhiệt độ điển hình +/-0.2°C từ -40°C đến +80°C (-40°F đến +176°F), thời gian đáp ứng (T63%) 2s và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Mu này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/thống kê</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Thiết bị ghi thông minh dùng nhiều lần</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Caldrino Recorders Calibration Chamber.</source>
        <translation>Thiết bị uDek này có độ chính xác +/-0.5°C ở -40°C đến -10°C, +/-0.3°C ở -10°C đến 80°C (+/-0.9°F ở -40°F đến 14°F, +/-0.6°F ở 14°F đến 176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn nhiệt độ trong buồng hiệu chuẩn của Caldrino Recorders.</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ĐẠT</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quorv.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được thử nghiệm trong buồng môi trường của Quorv.</translation>
    </message>
    <message>
        <source>Quorv Virus Heat Treat Protocol    File Created:</source>
        <translation>Quy trình xử lý nhiệt diệt virus Quorv    Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Tệp tạo bởi:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn đến National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Thiết bị q7Mu này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Thiết bị q7Lcd này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Bắt đầu chu kỳ:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Kết thúc chu kỳ:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Thời lượng chu kỳ:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Số thiết bị ghi:</translation>
    </message>
    <message>
        <source>Highest:</source>
        <translation>Cao nhất:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Thấp nhất:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Điểm cao &amp; thấp</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Điểm nóng &amp; lạnh</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Báo cáo này được tạo từ tập dữ liệu thô sau:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trì hoãn bắt đầu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đã đạt số mẫu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1 ngày %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Trong:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ngoài:</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Th1</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Th2</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Th3</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Th4</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Th6</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Th7</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Th8</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Th9</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Th10</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Th11</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Th12</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2.</source>
        <translation>Bản ghi của %1 bị hỏng: %2.</translation>
    </message>
    <message>
        <source>Some readings of %1 are missing.</source>
        <translation>Thiếu một vài số đọc của %1.</translation>
    </message>
    <message>
        <source>See the notes on page %1.</source>
        <translation>Xem ghi chú ở trang %1.</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>KHÔNG CÓ SỐ ĐỌC</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Nhiệt độ ngoài (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Nhiệt độ môi trường (°C)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>không mã hóa được hình ảnh</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Tối đa:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Tối thiểu:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Trung bình:</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>ERROR: Access denied: Production</source>
        <translation>LỖI: Từ chối truy cập: Sản xuất</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Chờ số sê-ri từ mã vạch</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Xong...</translation>
    </message>
    <message>
        <source> Log: ERROR</source>
        <translation> Nhật ký: LỖI</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF cannot be read</source>
        <translation>không đọc được PDF của thiết bị ghi</translation>
    </message>
    <message>
        <source>the graph cannot be written</source>
        <translation>không ghi được đồ thị</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Đọc cảm biến</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Thiết bị ghi này chưa được cấu hình !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>LỖI nhiệt độ = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>LỖI độ ẩm = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Ngày và giờ của thiết bị ghi=%1
bị sai: %2 giây.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kiểm tra phiên bản</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kiểm tra phiên bản: LỖI</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Lỗi loại thiết bị ghi. Mẫu=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Tải mẫu: </translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Lấy thông số hiệu chỉnh hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>LỖI: Không tìm thấy tệp hiệu chuẩn...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Cấu hình thiết bị ghi</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Kiểm tra lại...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Tắt thiết bị ghi</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Đường dẫn gốc</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Đặt tên tệp sau dấu phân cách &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các nơi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV của Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân của Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Độ trễ nút Bắt đầu (giây)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt nâng cấp tự động</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện thiết bị ghi</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Chuyển thẻ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Lưu QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Thiết bị ghi</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Tự động tải lại</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bíp khi bấm nút</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bíp khi cảnh báo</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Màu / độ rộng / giao diện</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Đường cong #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Kiểu tô màu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Thêm thông số</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Không màu</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Chữ có màu</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Nền có màu</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ multi-link theo ngày và giờ</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ multi-link từ mẫu đầu tiên</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Màu / độ rộng PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Phạm vi X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Phạm vi thủ công</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Lấy phạm vi từ đồ thị</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X kết thúc</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y tối đa (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y tối thiểu (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y tối đa (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y tối thiểu (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Thêm MKT vào báo cáo chọn nhiều thiết bị</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Mở PDF sau khi tạo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Nhiệt độ trong=đã hiệu chỉnh / nhiệt độ ngoài=thô</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Bắt buộc bật LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in xRV Path)</source>
        <translation>Hiệu chuẩn trước hiệu chỉnh (lưu tệp hiệu chuẩn vào đường dẫn xRV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / quản trị</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Đường dẫn cài đặt người dùng / quản trị</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Máy cục bộ</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Đường dẫn từ xa</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ chứng chỉ hiệu chuẩn</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP chứng chỉ hiệu chuẩn</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP chứng chỉ hiệu chuẩn</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Tệp mẫu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Xuất tất cả</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Nhập tất cả</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Đường dẫn người dùng / quản trị</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Đường dẫn gốc</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>The activation energy must be a positive number (kJ/mol).</source>
        <translation>Năng lượng hoạt hóa phải là một số dương (kJ/mol).</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>the template file is missing or is not a logger data file</source>
        <translation>tệp mẫu bị thiếu hoặc không phải tệp dữ liệu của thiết bị ghi</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Lưu hồ sơ</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Mở hồ sơ</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1
%2</source>
        <translation>Không lưu được hồ sơ: %1
%2</translation>
    </message>
    <message>
        <source>The profiles file could not be opened: %1
%2</source>
        <translation>Không mở được tệp hồ sơ: %1
%2</translation>
    </message>
    <message>
        <source>This file holds no profiles: %1</source>
        <translation>Tệp này không chứa hồ sơ nào: %1</translation>
    </message>
    <message>
        <source>Some imported profiles cannot be used as they are:</source>
        <translation>Một số hồ sơ đã nhập không dùng được nguyên trạng:</translation>
    </message>
    <message>
        <source>Import them anyway?</source>
        <translation>Vẫn nhập chúng?</translation>
    </message>
    <message>
        <source>the identifier is longer than %1 bytes and is cut to &quot;%2&quot;</source>
        <translation>mã định danh dài hơn %1 byte và bị cắt thành &quot;%2&quot;</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Tệp JSON (*.json);;Tất cả các tệp (*)</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Internal T.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Độ ẩm trong %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux trong</translation>
    </message>
    <message>
        <source> Ext. T.</source>
        <translation> Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source> Amb. T.</source>
        <translation> Nhiệt độ MT</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Nhiệt độ MT</translation>
    </message>
    <message>
        <source> Int. T.</source>
        <translation> Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Rất cao: trễ liên tục trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Rất cao: trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Rất cao: ngoài thông số:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Cao: trễ liên tục trước cảnh báo:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Cao: trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Cao: ngoài thông số:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Thấp: trễ liên tục trước cảnh báo:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Thấp: trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Thấp: ngoài thông số:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Rất thấp: trễ liên tục trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Rất thấp: trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Rất thấp: ngoài thông số:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số mẫu:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trì hoãn bắt đầu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Thời lượng ghi:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Hiệu chuẩn đã hiệu chỉnh:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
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
        <translation>Đơn vị độ ẩm:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Đơn vị Lux:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Dải ánh sáng:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; cấu hình</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đã đạt số mẫu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trì hoãn bắt đầu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang đang dùng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong thông số:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Đồng hồ đếm:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / thống kê</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Max.T.%1</source>
        <translation>T.max %1</translation>
    </message>
    <message>
        <source>Min.T.%1</source>
        <translation>T.min %1</translation>
    </message>
    <message>
        <source>Avg.T.%1</source>
        <translation>T.TB %1</translation>
    </message>
    <message>
        <source>Max.H.%1</source>
        <translation>ĐA.max %1</translation>
    </message>
    <message>
        <source>Min.H.%1</source>
        <translation>ĐA.min %1</translation>
    </message>
    <message>
        <source>Avg.H.%1</source>
        <translation>ĐA.TB %1</translation>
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
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn văn bản</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Văn bản:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Mẫu #%1</translation>
    </message>
</context>
<context>
    <name>CTextExport</name>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>No data...</source>
        <translation>Không có dữ liệu...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>A password has at least 8 characters, including a digit and a capital letter. It must differ from the user name and from the current and the previous password.</source>
        <translation>Mật khẩu có ít nhất 8 ký tự, gồm một chữ số và một chữ in hoa. Mật khẩu phải khác tên người dùng, khác mật khẩu hiện tại và mật khẩu trước đó.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Mật khẩu mới cho quản trị người dùng.
Nhập mật khẩu cũ và hai lần mật khẩu mới.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
    <message>
        <source>User Admin New Password.
Choose the password of the administrator.</source>
        <translation>Mật khẩu mới cho quản trị người dùng.
Chọn mật khẩu của quản trị viên.</translation>
    </message>
    <message>
        <source>Enter the same new password twice.</source>
        <translation>Nhập cùng một mật khẩu mới hai lần.</translation>
    </message>
    <message>
        <source>The old password is not right.</source>
        <translation>Mật khẩu cũ không đúng.</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Xác nhận mật khẩu:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Đăng nhập quản trị người dùng</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
</context>
<context>
    <name>CoRik</name>
    <message>
        <source>New oRik file...</source>
        <translation>Tệp oRik mới...</translation>
    </message>
    <message>
        <source>the command file %1 could not be written</source>
        <translation>không ghi được tệp lệnh %1</translation>
    </message>
    <message>
        <source>the logger&apos;s drive has no folder %1</source>
        <translation>ổ đĩa của thiết bị ghi không có thư mục %1</translation>
    </message>
</context>
<context>
    <name>Cq7Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Công bố độ chính xác</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
</context>
<context>
    <name>Cq7LcdMu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Nội dung nhiệt độ của thiết bị ghi:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Nội dung độ ẩm của thiết bị ghi:</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Công bố độ chính xác</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>%1: its recording would start after the year 2099.</source>
        <translation>%1: bản ghi của nó sẽ bắt đầu sau năm 2099.</translation>
    </message>
    <message>
        <source>its recording would start after the year 2099</source>
        <translation>bản ghi của nó sẽ bắt đầu sau năm 2099</translation>
    </message>
</context>
<context>
    <name>Cq7Mu</name>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Nhiệt độ MT</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Công bố độ chính xác</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Nội dung nhiệt độ của thiết bị ghi:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Nội dung nhiệt độ môi trường của thiết bị ghi:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Nội dung độ ẩm của thiết bị ghi:</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>(=%1 max.)</source>
        <translation>(tối đa %1)</translation>
    </message>
</context>
<context>
    <name>FirmwareDownload</name>
    <message>
        <source>No maker&apos;s key for firmware is installed: images from the server are refused.</source>
        <translation>Chưa cài khóa firmware của nhà sản xuất: các tệp ảnh từ máy chủ bị từ chối.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature is not the maker&apos;s.</source>
        <translation>Chữ ký của bản kê firmware không phải của nhà sản xuất.</translation>
    </message>
    <message>
        <source>No maker&apos;s server is set up.</source>
        <translation>Chưa thiết lập máy chủ của nhà sản xuất.</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched.</source>
        <translation>Không tải được danh sách firmware.</translation>
    </message>
    <message>
        <source>The server named no firmware image of this logger: </source>
        <translation>Máy chủ không nêu tệp ảnh firmware nào cho thiết bị ghi này: </translation>
    </message>
    <message>
        <source>The firmware manifest could not be fetched.</source>
        <translation>Không tải được bản kê firmware.</translation>
    </message>
    <message>
        <source>The firmware manifest&apos;s signature could not be fetched.</source>
        <translation>Không tải được chữ ký của bản kê firmware.</translation>
    </message>
    <message>
        <source>The firmware image could not be fetched: </source>
        <translation>Không tải được tệp ảnh firmware: </translation>
    </message>
    <message>
        <source>The firmware image is not the one the maker signed: </source>
        <translation>Tệp ảnh firmware không phải bản nhà sản xuất đã ký: </translation>
    </message>
    <message>
        <source>No folder for downloaded firmware.</source>
        <translation>Không có thư mục cho firmware đã tải về.</translation>
    </message>
    <message>
        <source>The firmware image could not be saved: </source>
        <translation>Không lưu được tệp ảnh firmware: </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Malformed or truncated HEX record: </source>
        <translation>Bản ghi HEX sai định dạng hoặc bị cắt cụt: </translation>
    </message>
    <message>
        <source>HEX record checksum error: </source>
        <translation>Lỗi tổng kiểm tra của bản ghi HEX: </translation>
    </message>
    <message>
        <source>The HEX file has no end record.</source>
        <translation>Tệp HEX không có bản ghi kết thúc.</translation>
    </message>
    <message>
        <source>The image has %1 bytes; a %2 image has %3.</source>
        <translation>Tệp ảnh có %1 byte; tệp ảnh %2 có %3 byte.</translation>
    </message>
    <message>
        <source>The image checksum is wrong.</source>
        <translation>Tổng kiểm tra của tệp ảnh không đúng.</translation>
    </message>
    <message>
        <source>The image is not for this logger family (tag %1).</source>
        <translation>Tệp ảnh không dành cho dòng thiết bị ghi này (mã %1).</translation>
    </message>
    <message>
        <source>Firmware %1 does not run on this logger&apos;s generation.</source>
        <translation>Firmware %1 không chạy trên thế hệ thiết bị ghi này.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file: </source>
        <translation>Không thể đọc tệp firmware: </translation>
    </message>
    <message>
        <source>The file is too large for a firmware image.</source>
        <translation>Tệp quá lớn đối với một tệp ảnh firmware.</translation>
    </message>
    <message>
        <source>The command could not be written: </source>
        <translation>Không ghi được lệnh: </translation>
    </message>
    <message>
        <source>The firmware could not be written: </source>
        <translation>Không ghi được firmware: </translation>
    </message>
    <message>
        <source>The logger&apos;s data file is no &quot;.QRV&quot; file: </source>
        <translation>Tệp dữ liệu của thiết bị ghi không phải tệp &quot;.QRV&quot;: </translation>
    </message>
    <message>
        <source>Not a &quot;.hex&quot; file: </source>
        <translation>Không phải tệp &quot;.hex&quot;: </translation>
    </message>
    <message>
        <source>The image could not be written: </source>
        <translation>Không ghi được tệp ảnh: </translation>
    </message>
    <message>
        <source>A HEX file must be converted before the upload.</source>
        <translation>Tệp HEX phải được chuyển đổi trước khi tải lên.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>The installation file %1 is there, but this account cannot read it whole: %2.

The program does not start without it. Whoever installed the program can mend the file or its rights.</source>
        <translation>Tệp %1 của bản cài đặt có sẵn, nhưng tài khoản này không đọc được toàn bộ tệp: %2.

Chương trình không khởi động được khi thiếu tệp này. Người đã cài đặt chương trình có thể sửa tệp hoặc quyền truy cập của tệp.</translation>
    </message>
</context>
<context>
    <name>LoggerTree</name>
    <message>
        <source>intTemp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Độ ẩm trong</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Ánh sáng trong</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Nhiệt độ ngoài</translation>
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
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / cảnh báo</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Độ ẩm trong</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bật nút Dừng</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Giờ tự động bắt đầu</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Giờ tự động dừng</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Tự động bắt đầu theo nhiệt độ</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED theo yêu cầu</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD luôn bật</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Cho phép khởi động lại thủ công</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Thời lượng ghi</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Chu kỳ lấy mẫu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Công bố độ chính xác</translation>
    </message>
    <message>
        <source>HVT Enable</source>
        <translation>Bật HVT</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Chứng chỉ hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Bù độ ẩm</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Số chuyến tối đa (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Bù nhiệt độ</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Số lần đặt lại</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Thêm / sửa văn bản</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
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
        <translation>Áp dụng cho tất cả</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / quản trị</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Thiết bị ghi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Thiết bị ghi dữ liệu / tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Chế độ khôi phục</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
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
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <source>q7Lcd</source>
        <translation>q7Lcd</translation>
    </message>
    <message>
        <source>Create new q7Lcd file</source>
        <translation>Tạo tệp q7Lcd mới</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Tải mẫu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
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
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Lập trình thiết bị ghi</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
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
        <translation>Tạo tệp q7 mới</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Đặt tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Đặt lại tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Đặt tất cả hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Đặt lại tất cả hiệu chuẩn lần đầu</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Thẻ sản xuất</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Xuất hàng loạt Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Xuất hàng loạt văn bản</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Xuất hàng loạt PDF</translation>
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
        <translation>Sao lưu người dùng / quản trị</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Khôi phục người dùng / quản trị</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>q7LcdMuC</source>
        <translation>q7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Đặt tất cả trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Đặt lại tất cả trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Đặt tất cả sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Đặt lại tất cả sau hiệu chỉnh</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Đang kiểm tra thiết bị ghi: </translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Thời điểm tự động bắt đầu đã qua.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Thời điểm tự động dừng đã qua.</translation>
    </message>
    <message>
        <source>Only a connected logger can be configured: </source>
        <translation>Chỉ có thể cấu hình thiết bị ghi đang kết nối: </translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Cấu hình thiết bị ghi: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, thiết bị ghi: </translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Kiểm tra thất bại, thiết bị ghi: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Sẵn sàng, vui lòng ngắt kết nối thiết bị ghi: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Lưu ý rằng bạn đã chọn tùy chọn bắt đầu có thể xảy ra sau giờ tự động dừng, là lúc kết thúc việc ghi.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Đường dẫn gốc này không tồn tại: </translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Mẫu đã chọn không khớp với thiết bị hiện tại: </translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>No document server is set for this installation.</source>
        <translation>Chưa đặt máy chủ tài liệu cho bản cài đặt này.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so this was not done: </source>
        <translation>Không ghi được nhật ký kiểm tra, nên việc này chưa được thực hiện: </translation>
    </message>
    <message>
        <source>Access denied: </source>
        <translation>Từ chối truy cập: </translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Hiệu chỉnh hiện hành</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lấy</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lấy, đặt &amp; cấu hình</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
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
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Buồng</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Bảng tra của buồng</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Cột:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Hàng:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Tầng:</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Vị trí chuẩn</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Kết nối lại thiết bị ghi để làm mới dữ liệu.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Đặt thiết bị ghi ở chế độ quản trị.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Đặt thiết bị ghi ở chế độ người dùng.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Đường dẫn độ ẩm:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Đường dẫn nhiệt độ:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Đường dẫn cuối:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>This calibration file cannot be read or is damaged: </source>
        <translation>Không đọc được tệp hiệu chuẩn này hoặc tệp bị hỏng: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Ghi hiệu chuẩn vào thiết bị ghi: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi thiết bị ghi: </translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào thiết bị ghi ở lần cấu hình tiếp theo.</translation>
    </message>
    <message>
        <source>The folder for calibration files does not exist: </source>
        <translation>Thư mục tệp hiệu chuẩn không tồn tại: </translation>
    </message>
    <message>
        <source>This ID cannot name a file: </source>
        <translation>ID này không thể làm tên tệp: </translation>
    </message>
    <message>
        <source>The calibration file could not be written: </source>
        <translation>Không ghi được tệp hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Đồng hồ đếm</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Không hỏi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa bỏ</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu nên có ít nhất 6 ký tự, gồm ít nhất 1 chữ số và 1 chữ hoa.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mã nhân viên:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Hoạt động ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Thêm thông điệp vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (phút)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Sản xuất hàng loạt</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Đường dẫn sản xuất</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng thiết bị ghi</translation>
    </message>
    <message>
        <source>Save QRV</source>
        <translation>Lưu QRV</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của thiết bị ghi</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Số bản ghi tối thiểu</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kiểm tra số lần đặt lại</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (tối thiểu/tối đa, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày và giờ &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Tắt thiết bị ghi</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Tăng số mô tả #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Vị trí hiệu chuẩn</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Cấu hình thiết bị ghi</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Bắt đầu quy trình hiệu chuẩn</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Đồng bộ đường chuẩn và đường của thiết bị ghi</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Lần 1</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>xRV Path:</source>
        <translation>Đường dẫn xRV:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Tệp chuẩn nhiệt độ:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Tệp chuẩn độ ẩm:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Đường dẫn PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Độ ổn định +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Độ chính xác +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Độ ẩm Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Tạo công bố</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Công bố hàng loạt</translation>
    </message>
    <message>
        <source>Statement from QRV</source>
        <translation>Công bố từ QRV</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Công bố cho lô</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Báo cáo nhiệt</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Đọc CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Refresh QRV</source>
        <translation>Làm mới QRV</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Đồng bộ RTC</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Thiết bị ghi dữ liệu</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>Chamber lookup tables not taken: </source>
        <translation>Không dùng được bảng tra của buồng: </translation>
    </message>
    <message>
        <source>Not a valid number: </source>
        <translation>Không phải số hợp lệ: </translation>
    </message>
    <message>
        <source>Not a valid number of points: </source>
        <translation>Không phải số điểm hợp lệ: </translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn chuẩn</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn thiết bị ghi</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Đường dẫn PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>The report&apos;s criteria are not valid numbers.</source>
        <translation>Tiêu chí của báo cáo không phải số hợp lệ.</translation>
    </message>
    <message>
        <source>Results written: </source>
        <translation>Đã ghi kết quả: </translation>
    </message>
    <message>
        <source>No logger is open.</source>
        <translation>Không có thiết bị ghi nào đang mở.</translation>
    </message>
    <message>
        <source>The calibration file was not written into %1 for %2.</source>
        <translation>Tệp hiệu chuẩn chưa được ghi vào %1 cho %2.</translation>
    </message>
    <message>
        <source>Certificate written: </source>
        <translation>Đã ghi chứng chỉ: </translation>
    </message>
    <message>
        <source>its name leads out of the home path</source>
        <translation>tên của nó dẫn ra ngoài đường dẫn gốc</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>the recording has no data file to export beside; save it first</source>
        <translation>bản ghi không có tệp dữ liệu để xuất bên cạnh; hãy lưu trước</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Các tệp này chưa được ghi:</translation>
    </message>
    <message>
        <source>These files were not opened:</source>
        <translation>Các tệp này chưa được mở:</translation>
    </message>
    <message>
        <source>not a data file (.qrv)</source>
        <translation>không phải tệp dữ liệu (.qrv)</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <translation>đây là một thư mục</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>tệp bị hỏng hoặc bị cắt ngắn</translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>không phải tệp dữ liệu của thiết bị ghi đã biết</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>không đọc được tệp</translation>
    </message>
    <message>
        <source>Saved under the logger&apos;s serial, another logger&apos;s description names the same file:</source>
        <translation>Đã lưu theo số sê-ri của thiết bị ghi, mô tả của một thiết bị ghi khác đặt tên trùng tệp đó:</translation>
    </message>
    <message>
        <source>The file was not saved: </source>
        <translation>Tệp chưa được lưu: </translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <source>The logger list changed meanwhile; nothing was saved.</source>
        <translation>Danh sách thiết bị ghi đã thay đổi trong lúc đó; không có gì được lưu.</translation>
    </message>
    <message>
        <source>Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.</source>
        <translation>Không có gì được lưu: tên phải kết thúc bằng .qrv, .txt, .csv hoặc .pdf.</translation>
    </message>
    <message>
        <source>no trip report can be written for this logger</source>
        <translation>không thể tạo báo cáo chuyến cho thiết bị ghi này</translation>
    </message>
    <message>
        <source>this user may not save files</source>
        <translation>người dùng này không được lưu tệp</translation>
    </message>
    <message>
        <source>Saved before configuring:</source>
        <translation>Đã lưu trước khi cấu hình:</translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?</source>
        <translation>Không lưu được %1 bản ghi của thiết bị ghi %2 (%3). Cấu hình sẽ xóa chúng. Vẫn cấu hình?</translation>
    </message>
    <message>
        <source>no graph is drawn</source>
        <translation>chưa vẽ đồ thị</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Sao chép đồ thị vào bảng nhớ tạm.</translation>
    </message>
    <message>
        <source>Not saved (no data file format for this logger): </source>
        <translation>Chưa lưu (không có định dạng tệp dữ liệu cho thiết bị ghi này): </translation>
    </message>
    <message>
        <source>Not saved (connected logger, use Save As): </source>
        <translation>Chưa lưu (thiết bị ghi đang kết nối, hãy dùng Lưu thành): </translation>
    </message>
    <message>
        <source>Not saved (no data file yet, use Save As): </source>
        <translation>Chưa lưu (chưa có tệp dữ liệu, hãy dùng Lưu thành): </translation>
    </message>
    <message>
        <source>Not saved (access denied): </source>
        <translation>Chưa lưu (từ chối truy cập): </translation>
    </message>
    <message>
        <source>Save failed: </source>
        <translation>Lưu thất bại: </translation>
    </message>
    <message>
        <source>not a logger memory dump</source>
        <translation>không phải bản kết xuất bộ nhớ của thiết bị ghi</translation>
    </message>
    <message>
        <source>no right to save files</source>
        <translation>không có quyền lưu tệp</translation>
    </message>
    <message>
        <source>This file already exists. Replace it?</source>
        <translation>Tệp này đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>the data file beside it was kept</source>
        <translation>tệp dữ liệu bên cạnh được giữ lại</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>không có tên tệp</translation>
    </message>
    <message>
        <source>No production test found for %1</source>
        <translation>Không tìm thấy kiểm tra sản xuất cho %1</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Đường dẫn thiết bị ghi nhiệt độ</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Đường dẫn thiết bị ghi độ ẩm</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Đường dẫn gộp cuối</translation>
    </message>
    <message>
        <source>Different loggers: </source>
        <translation>Các thiết bị ghi khác nhau: </translation>
    </message>
    <message>
        <source>%1 temperature records without a humidity record left out: </source>
        <translation>Đã bỏ %1 bản ghi nhiệt độ không có bản ghi độ ẩm: </translation>
    </message>
    <message>
        <source>Text files of different loggers, not merged: </source>
        <translation>Tệp văn bản của các thiết bị ghi khác nhau, không gộp: </translation>
    </message>
    <message>
        <source>Merged: %1</source>
        <translation>Đã gộp: %1</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Đường dẫn gốc</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>Shown whole, no data file to read again: </source>
        <translation>Đã hiển thị toàn bộ, không có tệp dữ liệu để đọc lại: </translation>
    </message>
    <message>
        <source>The number of records must be a whole number above 0: </source>
        <translation>Số mẫu phải là số nguyên lớn hơn 0: </translation>
    </message>
    <message>
        <source>The memory holds no more than %1 records.</source>
        <translation>Bộ nhớ chứa tối đa %1 mẫu.</translation>
    </message>
    <message>
        <source>The start must be a date and time as dd/MM/yyyy hh:mm:ss: </source>
        <translation>Thời điểm bắt đầu phải là ngày và giờ dạng dd/MM/yyyy hh:mm:ss: </translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>không ghi được báo cáo</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Lấy ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>The server&apos;s calibration file cannot be read: </source>
        <translation>Không đọc được tệp hiệu chuẩn của máy chủ: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Sẵn sàng: Kết nối một %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Sẵn sàng: Kết nối một thiết bị ghi...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Quá nhiều lần nhập sai mật khẩu. Thử lại sau %1 giây.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be reached.</source>
        <translation>Không truy cập được thư mục quản trị người dùng.</translation>
    </message>
    <message>
        <source>The user file cannot be read.</source>
        <translation>Không đọc được tệp người dùng.</translation>
    </message>
    <message>
        <source>The user file is missing, but the folder holds an audit trail.</source>
        <translation>Thiếu tệp người dùng, nhưng thư mục có nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>The user file was changed outside the program.</source>
        <translation>Tệp người dùng đã bị thay đổi bên ngoài chương trình.</translation>
    </message>
    <message>
        <source>WARNING: this audit trail was changed outside the program, from entry %1 on.</source>
        <translation>CẢNH BÁO: nhật ký kiểm tra này đã bị thay đổi bên ngoài chương trình, từ mục %1 trở đi.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written, so nobody can log in.</source>
        <translation>Không ghi được nhật ký kiểm tra, nên không ai đăng nhập được.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (#%4)</translation>
    </message>
    <message>
        <source>Nobody can log in until it can be read again or is restored from a backup.</source>
        <translation>Không ai đăng nhập được cho đến khi đọc lại được hoặc được khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Khôi phục...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Đường dẫn đích sao lưu</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Đường dẫn khôi phục</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được dùng: </translation>
    </message>
    <message>
        <source>This employee ID is taken: </source>
        <translation>Mã nhân viên này đã được dùng: </translation>
    </message>
    <message>
        <source>Send the certificates last written to the certificate server</source>
        <translation>Gửi các chứng chỉ được ghi gần nhất lên máy chủ chứng chỉ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>No certificate has been written to upload.</source>
        <translation>Chưa có chứng chỉ nào được ghi để tải lên.</translation>
    </message>
    <message>
        <source>No certificate server is set in the preferences.</source>
        <translation>Chưa đặt máy chủ chứng chỉ trong tùy chọn.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Đang có một lần tải lên.</translation>
    </message>
    <message>
        <source>Upload CalCert Report:%1</source>
        <translation>Tải lên chứng chỉ hiệu chuẩn:%1</translation>
    </message>
    <message>
        <source>Certificates uploaded.</source>
        <translation>Đã tải lên các chứng chỉ.</translation>
    </message>
    <message>
        <source>FTP Error: %1</source>
        <translation>Lỗi FTP: %1</translation>
    </message>
    <message>
        <source>Password of the certificate server account %1:</source>
        <translation>Mật khẩu của tài khoản máy chủ chứng chỉ %1:</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) must be above the %3 alarm level (%4)</source>
        <translation>mức cảnh báo %1 (%2) phải cao hơn mức cảnh báo %3 (%4)</translation>
    </message>
    <message>
        <source>the %1 alarm level (%2) is outside the sensor range</source>
        <translation>mức cảnh báo %1 (%2) nằm ngoài phạm vi cảm biến</translation>
    </message>
    <message>
        <source>Nothing was written to the logger.</source>
        <translation>Không có gì được ghi vào thiết bị ghi.</translation>
    </message>
    <message>
        <source>No temporary file can be made for the logger&apos;s PDF.</source>
        <translation>Không tạo được tệp tạm cho PDF của thiết bị ghi.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters</source>
        <translation>%1 trên tối đa %2 ký tự</translation>
    </message>
    <message>
        <source>Switch Off User Administration...</source>
        <translation>Tắt quản trị người dùng...</translation>
    </message>
    <message>
        <source>Nothing was written to the logger: </source>
        <translation>Không có gì được ghi vào thiết bị ghi: </translation>
    </message>
    <message>
        <source>The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?</source>
        <translation>%1 mẫu của thiết bị ghi %2 đã được lưu trong %3. Cấu hình sẽ xóa chúng khỏi thiết bị ghi. Cấu hình ngay?</translation>
    </message>
    <message>
        <source>Allowed range: %1 to %2</source>
        <translation>Phạm vi cho phép: %1 đến %2</translation>
    </message>
    <message>
        <source>WARNING: the audit trail or the user file failed its check:</source>
        <translation>CẢNH BÁO: nhật ký kiểm tra hoặc tệp người dùng không vượt qua kiểm tra:</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check. Only an administrator can log in until the folder is restored or the damage is acknowledged.</source>
        <translation>Nhật ký kiểm tra hoặc tệp người dùng không vượt qua kiểm tra. Chỉ quản trị viên được đăng nhập cho đến khi thư mục được khôi phục hoặc hư hỏng được xác nhận.</translation>
    </message>
    <message>
        <source>Wrong user name or password</source>
        <translation>Sai tên người dùng hoặc mật khẩu</translation>
    </message>
    <message>
        <source>The audit trail or the user file failed its check:</source>
        <translation>Nhật ký kiểm tra hoặc tệp người dùng không vượt qua kiểm tra:</translation>
    </message>
    <message>
        <source>Restore the folder from a backup, or acknowledge the damage: the acknowledgement is written to the audit trail and the folder is then taken as it is.</source>
        <translation>Hãy khôi phục thư mục từ bản sao lưu hoặc xác nhận hư hỏng: việc xác nhận được ghi vào nhật ký kiểm tra và sau đó thư mục được chấp nhận như hiện trạng.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Switch off user administration? From the next start nobody logs in and nothing is written to the audit trail.</source>
        <translation>Tắt quản trị người dùng? Từ lần khởi động sau, không ai đăng nhập và không có gì được ghi vào nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>User administration stays on: the user file cannot be written.</source>
        <translation>Quản trị người dùng vẫn bật: không thể ghi tệp người dùng.</translation>
    </message>
    <message>
        <source>User administration is off from the next start.
Restart the Application...</source>
        <translation>Quản trị người dùng sẽ tắt từ lần khởi động sau.
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Đã dừng, sẵn sàng khởi động lại</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Đang trì hoãn bắt đầu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>%1 (file)</source>
        <translation>%1 (tệp)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>đó không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>The changes on the Configure tab were kept for %1; they reach the logger when it is configured.</source>
        <translation>Các thay đổi trên thẻ “Cấu hình” đã được giữ lại cho %1; chúng được ghi vào thiết bị ghi khi thiết bị được cấu hình.</translation>
    </message>
    <message>
        <source>Tick a start mode (%1, %2 or %3) to configure the logger.</source>
        <translation>Hãy chọn một chế độ bắt đầu (%1, %2 hoặc %3) để cấu hình thiết bị ghi.</translation>
    </message>
    <message>
        <source>Logger connected on %1</source>
        <translation>Thiết bị ghi đã kết nối tại %1</translation>
    </message>
    <message>
        <source>New file, not saved yet</source>
        <translation>Tệp mới, chưa được lưu</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Tệp %1</translation>
    </message>
    <message>
        <source>The installation forces user administration on, but names no administration folder (&quot;userAdminFolder&quot;).</source>
        <translation>Bản cài đặt bắt buộc bật quản trị người dùng nhưng không chỉ định thư mục quản trị người dùng (&quot;userAdminFolder&quot;).</translation>
    </message>
    <message>
        <source>The administration folder holds no user file, and the installation allows no first start there (&quot;userAdminFirstStart&quot;).</source>
        <translation>Thư mục quản trị người dùng không có tệp người dùng, và bản cài đặt không cho phép khởi động lần đầu tại đó (&quot;userAdminFirstStart&quot;).</translation>
    </message>
    <message>
        <source>User administration is on, but this installation has no integrity key, so nobody can log in.

Set the installation value &quot;userAdminKey&quot; in /etc/xdg/Quorv/QuorvManagerInstall.conf to a random value of at least %1 bytes, for example the output of &quot;openssl rand -hex 32&quot;, the same on every workstation that shares the user administration folder.</source>
        <translation>Quản trị người dùng đang bật nhưng bản cài đặt này không có khóa toàn vẹn, nên không ai đăng nhập được.

Hãy đặt giá trị cài đặt &quot;userAdminKey&quot; trong /etc/xdg/Quorv/QuorvManagerInstall.conf thành một giá trị ngẫu nhiên dài ít nhất %1 byte, ví dụ kết quả của &quot;openssl rand -hex 32&quot;, giống nhau trên mọi máy trạm dùng chung thư mục quản trị người dùng.</translation>
    </message>
    <message>
        <source>Administrator login for the restore</source>
        <translation>Đăng nhập quản trị viên để khôi phục</translation>
    </message>
    <message>
        <source>Only an administrator of the backup can restore it: wrong user name or password.</source>
        <translation>Chỉ quản trị viên của bản sao lưu mới có thể khôi phục nó: sai tên người dùng hoặc mật khẩu.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Vừa màn hình</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Chụp đồ thị</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Đặt điểm bắt đầu báo cáo</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Đặt điểm kết thúc báo cáo</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF nhiệt độ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF độ ẩm</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Đánh giá lại: %1/%2</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số mẫu:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>no alarm</comment>
        <translation>Đạt</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Đã sao lưu.
%1
Thành công</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Khôi phục thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success
Restart the Application...</source>
        <translation>Đã khôi phục.
%1
Thành công
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>%1-Disable</source>
        <translation>%1 (đã tắt)</translation>
    </message>
    <message>
        <source>Recover Mode left the recording as it was: saved so, it could not be opened again (%1).</source>
        <translation>Chế độ khôi phục đã giữ nguyên bản ghi: nếu lưu như vậy, sẽ không mở lại được (%1).</translation>
    </message>
    <message>
        <source>Recover counted %1 records. The last two words of the data are never counted, so a file cut short loses its last samples.</source>
        <translation>Khôi phục đã đếm được %1 mẫu. Hai từ cuối của dữ liệu không bao giờ được đếm, nên một tệp bị cắt ngắn sẽ mất các mẫu cuối.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 is erased memory, so the count ends before it.</source>
        <translation>Khôi phục đã đếm được %1 mẫu: mẫu %2 là bộ nhớ đã xóa, nên việc đếm dừng trước nó.</translation>
    </message>
    <message>
        <source>Recover counted %1 records: record %2 holds a word that was never written, so the count ends before it.</source>
        <translation>Khôi phục đã đếm được %1 mẫu: mẫu %2 chứa một từ chưa từng được ghi, nên việc đếm dừng trước nó.</translation>
    </message>
    <message>
        <source>Recover counted %1 records, where the logger says its samples end: the words after them are its configuration, which it records over.</source>
        <translation>Khôi phục đã đếm được %1 mẫu, nơi thiết bị ghi cho biết các mẫu của nó kết thúc: các từ sau đó là cấu hình của nó, mà nó ghi đè lên.</translation>
    </message>
    <message>
        <source>Recover counted %1 records up to erased memory, but this logger records over its configuration and no count it stored tells where its samples end: the last of them may be words of its configuration. Type the number of records it recorded.</source>
        <translation>Khôi phục đã đếm được %1 mẫu đến bộ nhớ đã xóa, nhưng thiết bị ghi này ghi đè lên cấu hình của nó và không có số lượng đã lưu nào cho biết các mẫu kết thúc ở đâu: các mẫu cuối có thể là các từ của cấu hình. Hãy nhập số mẫu mà nó đã ghi.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>This computer&apos;s clock shows %1, but the audit trail holds a later time, %2. Accounts are judged by the later time, by which this account has expired, until an administrator logs in and confirms the right time.</source>
        <translation>Đồng hồ của máy tính này chỉ %1, nhưng nhật ký kiểm tra chứa một thời điểm muộn hơn, %2. Các tài khoản được đánh giá theo thời điểm muộn hơn, mà theo đó tài khoản này đã hết hạn, cho đến khi một quản trị viên đăng nhập và xác nhận thời gian đúng.</translation>
    </message>
    <message>
        <source>The audit trail holds a time later than this computer&apos;s clock: %1, while the clock shows %2.</source>
        <translation>Nhật ký kiểm tra chứa một thời điểm muộn hơn đồng hồ của máy tính này: %1, trong khi đồng hồ chỉ %2.</translation>
    </message>
    <message>
        <source>If this computer&apos;s clock is right, confirm it: the confirmation is written to the audit trail, and expiry and password dates are judged by this clock from then on.</source>
        <translation>Nếu đồng hồ của máy tính này đúng, hãy xác nhận: việc xác nhận được ghi vào nhật ký kiểm tra, và từ đó ngày hết hạn và ngày mật khẩu được đánh giá theo đồng hồ này.</translation>
    </message>
    <message>
        <source>Confirm the time</source>
        <translation>Xác nhận thời gian</translation>
    </message>
    <message>
        <source>the file there holds another recording, which was kept</source>
        <translation>tệp ở đó chứa một bản ghi khác, tệp đã được giữ lại</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1 in its password: the password was not changed.</source>
        <translation>Thiết bị ghi không thể lưu các ký tự %1 trong mật khẩu: mật khẩu không được thay đổi.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It holds another recording, not this one or an earlier part of it, or none that can be read. Replace it?</source>
        <translation>Tệp %1 đã tồn tại. Tệp chứa một bản ghi khác, không phải bản này hay một phần trước của nó, hoặc không có bản nào đọc được. Thay thế tệp?</translation>
    </message>
    <message>
        <source>The logger cannot keep the characters %1; they were left out.</source>
        <translation>Thiết bị ghi không thể lưu các ký tự %1; chúng đã bị bỏ qua.</translation>
    </message>
    <message>
        <source>Recover Mode left the start empty: with the current date and time as its start, the recording could not be opened again (%1).</source>
        <translation>Chế độ khôi phục để trống thời điểm bắt đầu: nếu lấy ngày giờ hiện tại làm thời điểm bắt đầu, bản ghi sẽ không mở lại được (%1).</translation>
    </message>
    <message>
        <source>NO READING</source>
        <translation>KHÔNG CÓ SỐ ĐỌC</translation>
    </message>
    <message>
        <source>it would lie on a logger&apos;s drive</source>
        <translation>nó sẽ nằm trên ổ đĩa của một thiết bị ghi</translation>
    </message>
    <message>
        <source>Not saved (data file on a logger&apos;s drive, use Save As into %1): </source>
        <translation>Chưa lưu (tệp dữ liệu nằm trên ổ đĩa của một thiết bị ghi, hãy dùng Lưu thành vào %1): </translation>
    </message>
</context>
<context>
    <name>MultiReport</name>
    <message>
        <source>Select the loggers the report covers.</source>
        <translation>Chọn các thiết bị ghi mà báo cáo bao gồm.</translation>
    </message>
    <message>
        <source>The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu loggers alone.</source>
        <translation>Báo cáo nhiều thiết bị ghi chỉ bao gồm thiết bị ghi q7LcdMu, và %1 không phải loại đó. Chỉ chọn thiết bị ghi q7LcdMu.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>it is not a regular file</source>
        <translation>đó không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes a file of its kind can hold</source>
        <translation>nó chứa nhiều hơn %1 byte mà một tệp loại này có thể chứa</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>its device name is not the name of a logger model</source>
        <translation>tên thiết bị của nó không phải tên một mẫu thiết bị ghi</translation>
    </message>
    <message>
        <source>its sampling interval of %1 s is longer than 100 days</source>
        <translation>chu kỳ lấy mẫu %1 s của nó dài hơn 100 ngày</translation>
    </message>
    <message>
        <source>it counts %1 samples in a memory of %2, the file holds %3</source>
        <translation>nó đếm %1 mẫu trong bộ nhớ dung lượng %2, tệp chỉ chứa %3</translation>
    </message>
    <message>
        <source>it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4</source>
        <translation>nó đếm %1 mẫu (%2 từ) trong bộ nhớ dung lượng %3 từ, tệp chỉ chứa %4</translation>
    </message>
    <message>
        <source>it holds %1 samples without a sampling interval</source>
        <translation>nó chứa %1 mẫu mà không có chu kỳ lấy mẫu</translation>
    </message>
    <message>
        <source>its first sample has no valid date</source>
        <translation>mẫu đầu tiên của nó không có ngày hợp lệ</translation>
    </message>
    <message>
        <source>its samples would run past the year 2099</source>
        <translation>các mẫu của nó sẽ vượt quá năm 2099</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, fewer than its %2-byte configuration</source>
        <translation>tệp chứa %1 byte, ít hơn cấu hình %2 byte của nó</translation>
    </message>
    <message>
        <source>it counts %1 samples, the file holds %2</source>
        <translation>nó đếm %1 mẫu, tệp chỉ chứa %2</translation>
    </message>
    <message>
        <source>its type byte %1 is that of another logger family, not %2</source>
        <translation>byte loại %1 của nó thuộc họ thiết bị ghi khác, không phải %2</translation>
    </message>
    <message>
        <source>The recording of %1 is damaged: %2. Only the samples it holds are shown; Logger &gt; Recover Mode can repair it.</source>
        <translation>Bản ghi của %1 bị hỏng: %2. Chỉ hiển thị các mẫu có trong đó; Thiết bị ghi &gt; Chế độ khôi phục có thể sửa nó.</translation>
    </message>
    <message>
        <source>%1 holds no sample.</source>
        <translation>%1 không chứa mẫu nào.</translation>
    </message>
    <message>
        <source>Readings of %1 are missing: some samples hold no reading of a channel. The missing readings are left out of every figure and shown as gaps and empty cells.</source>
        <translation>Thiếu số đọc của %1: một số mẫu không có số đọc của một kênh. Các số đọc bị thiếu được loại khỏi mọi số liệu và hiển thị dưới dạng khoảng trống và ô trống.</translation>
    </message>
    <message>
        <source>%1 recorded no internal temperature reading.</source>
        <translation>%1 không ghi được số đọc nhiệt độ trong nào.</translation>
    </message>
    <message>
        <source>%1 recorded no external temperature reading.</source>
        <translation>%1 không ghi được số đọc nhiệt độ ngoài nào.</translation>
    </message>
    <message>
        <source>%1 recorded no ambient temperature reading.</source>
        <translation>%1 không ghi được số đọc nhiệt độ môi trường nào.</translation>
    </message>
    <message>
        <source>%1 recorded no humidity reading.</source>
        <translation>%1 không ghi được số đọc độ ẩm nào.</translation>
    </message>
    <message>
        <source>%1 recorded no light reading.</source>
        <translation>%1 không ghi được số đọc ánh sáng nào.</translation>
    </message>
    <message>
        <source>%1 recorded no temperature reading.</source>
        <translation>%1 không ghi được số đọc nhiệt độ nào.</translation>
    </message>
    <message>
        <source>The layout of the records of %1 is unknown, so their values are not shown.</source>
        <translation>Định dạng các mẫu của %1 không xác định, nên các giá trị của chúng không được hiển thị.</translation>
    </message>
    <message>
        <source>nothing in the file tells whether it is the logger&apos;s own file or a copy cut short, so its samples from sample %1 on may not be at their times</source>
        <translation>không có gì trong tệp cho biết đó là tệp riêng của thiết bị ghi hay một bản sao bị cắt ngắn, nên các mẫu từ mẫu %1 trở đi có thể không đúng thời điểm của chúng</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the dump cannot be read</source>
        <translation>không đọc được bản kết xuất</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>the logger&apos;s data file could not be read back</source>
        <translation>không đọc lại được tệp dữ liệu của thiết bị ghi</translation>
    </message>
    <message>
        <source>the configuration read back differs from the one written</source>
        <translation>cấu hình đọc lại khác với cấu hình đã ghi</translation>
    </message>
    <message>
        <source>the configuration read back differs in: %1</source>
        <translation>cấu hình đọc lại khác ở: %1</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF differs from the one written</source>
        <translation>PDF của thiết bị ghi khác với bản đã ghi</translation>
    </message>
    <message>
        <source>the logger&apos;s clock did not answer or is 3 s or more off</source>
        <translation>đồng hồ của thiết bị ghi không trả lời hoặc lệch từ 3 s trở lên</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>chu kỳ lấy mẫu</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>trì hoãn bắt đầu</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>trì hoãn dừng</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>giờ bắt đầu</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>giờ dừng</translation>
    </message>
    <message>
        <source>alarm levels</source>
        <translation>mức cảnh báo</translation>
    </message>
    <message>
        <source>alarm delays</source>
        <translation>trì hoãn cảnh báo</translation>
    </message>
    <message>
        <source>alarms enabled</source>
        <translation>cảnh báo đã bật</translation>
    </message>
    <message>
        <source>model</source>
        <translation>mẫu</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>số sê-ri</translation>
    </message>
    <message>
        <source>description</source>
        <translation>mô tả</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mật khẩu</translation>
    </message>
</context>
</TS>
