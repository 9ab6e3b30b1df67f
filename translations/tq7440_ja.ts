<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>使用中のチャンネル</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>書き込み前</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>選択したチャンネルを編集</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>選択した使用中のチャンネル%1件を変更します。空きまたは未使用の%2件はスキップします。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>OK後</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>新しいステップで変わる値</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>これらのチャンネルは変更しない</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>新しいステップで%nチャンネルの値が変わります:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>TQ-7440について</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>バージョン1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>このソフトウェアはTQ-7440用です</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>無線機のメモリーのバックアップ（新しい順）(&amp;B):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>ファイル読み込みエラー</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>通信設定</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>COMポート :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COMポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>データ書き込み PC -&gt; 無線機</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>データ読み込み 無線機 -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>無線機のメモリーは一部だけ書き込まれた状態です。もう一度書き込むと元に戻ります。</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>無線機のメモリーは一部だけ書き込まれた状態です。もう一度書き込むか、バックアップ %1 を書き込むと元に戻ります。</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1を作成できません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1%、残り%2秒</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>相違1件</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>相違%1件</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>相違点</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
</context>
<context>
    <name>CDtmf</name>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>DTMF Tx Speed</source>
        <translation>DTMF送信速度</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>DTMFポーズ時間</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>DTMFモニター</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>オートダイヤラー</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>メモリー選択</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>機能設定</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>メモリー表示</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ビープ音</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>オートバックライト</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>TOTタイマー</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>TOTペナルティ</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>オートパワーオフ</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>電源オン時メッセージ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Sメータースケルチ</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>ビートシフト</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>スケルチホールド時間</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>チューニングコントロール</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>無効なチャンネル</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>CHデータ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>CH名</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>シフト方向</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>スケルチタイプ</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation>ビジーチャンネルロックアウト</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>トーンコール</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>ワイド/ナロー</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>2トーン</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>バンク選択</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>受信システム</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>送信タイプ</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>スキャンスキップ</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>リバースON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>%1データ</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>CH%1データ</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>スキャン設定</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>スキャンタイプ</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>スキャン停止時間（タイマー）</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>スキャン停止時間（ビジー）</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>CTCスキャン速度</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>DCSスキャン速度</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>プライオリティスキャン</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>スキャンタイプ保存</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>グループスキャンステップ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>起動モード</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>モードロック（VFO/メモリーまたはCH表示）</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>CALLチャンネル</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>メモリー/CH表示モードのCH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>キーロック</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>スケルチ</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Sメータースケルチ</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>オールリセット</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>システムリセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>CH表示</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>トーンA</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>トーンB</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>トーンC</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>トーンD</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>2トーンバンク</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>バンク%1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>バンク%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>バンク%1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>%1のタイプ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>ファイル : なし</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>ファイル読み込み</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新の進行状況</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>ファイル : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>HEXファイル(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>ファイルの読み込みエラーです。</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>ファイルを選択してください。</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>無線機のファームウェアは途中まで書き込まれた状態です。ファームウェアをもう一度書き込むと元に戻ります。</translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>VFO設定</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>VFO周波数上限</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>VFO周波数下限</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>デフォルトトーン</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>デフォルトCTCSS</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>デフォルトDCS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>VFO設定: VFO周波数上限 %1 MHz、VFO周波数下限 %2 MHz を保存しました(入力は%3と%4)</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>比較(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>CSVをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSVをエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>PDFをエクスポート(&amp;D)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>COM設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>起動(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>機能設定(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>VFO設定(&amp;V)…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>スキャン設定(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>DTMF(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>2トーン(&amp;2)…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>プログラム(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>無線機から読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>無線機へ書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>書き込み前に読み込み(&amp;B)</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>バックアップ(&amp;K)…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>ファームウェア更新(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>ユーザーガイド(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>TQ-7440について(&amp;A)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: デバイスなし</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>使用中 1チャンネル</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>使用中 %1チャンネル</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1を保存しました</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>無線機から再読み込み</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>編集 </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVのインポート</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>受信MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>送信MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>スケルチ</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>TQ-7440チャンネル</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>使用中のチャンネルはありません。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>TQ-7440の設定</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>スケルチタイプ</translation>
    </message>
    <message>
        <source>TONE</source>
        <translation>TONE</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation>BCLO</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>トーンコール</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>ワイド/ナロー</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>2トーン</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>選択したチャンネルを編集(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>上へ移動(&amp;M)</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>下へ移動(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>空きチャンネルを挿入(&amp;I)</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>削除して上に詰める(&amp;H)</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>選択範囲を周波数順に並べ替え(&amp;Q)</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>選択範囲を名前順に並べ替え(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>次を検索(&amp;X)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>貼り付け </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>削除 </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>編集 </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499は使用中のため失われます。
空きチャンネルを挿入しますか？</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>空きチャンネルを挿入</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>削除して上に詰める</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>周波数順に並べ替え</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>名前順に並べ替え</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1を%2に合わせました（ステップ%3 kHz）</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>%1 %2を編集</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>ステップ%1 kHz(%2を含む最も細かいステップ)</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1は編集中のデータファイルです</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1チャンネルを%1へエクスポートしました</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1チャンネルを%2へエクスポートしました</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSVのエクスポート</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>CSVファイル(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>CSVエクスポートエラー</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVのインポート</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>CSVインポートエラー</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>ファイルに含まれないチャンネルを空にしますか？

はい: ファイルの行がチャンネル構成のすべてになります。
いいえ: ほかのチャンネルは内容を保持します。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>印刷エラー</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDFのエクスポート</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>PDFファイル(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDFエクスポートエラー</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>保存しますか？</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>%1への変更を保存しますか</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>DATファイル(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>名前を付けて保存エラー</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>DATファイル(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>ファイル保存エラー</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1は見つかりません。最近使ったファイルから外しました。</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>を開けません: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>はフォルダーです</translation>
    </message>
    <message>
        <source>has fewer than 2,048 lines</source>
        <translation>は2,048行未満です</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>の%1行目のフィールドが16個未満です</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>に書き込めません: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>は4 MiBを超えています</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>名前または周波数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>一致なし</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHzは%2～%3 MHzのバンド外です。チャンネルの周波数は変更されません。</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>送信周波数 %1 MHz は %2~%3 MHz の帯域外です。このチャンネルでは無線機は送信しません。</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>%3から%1%2をインポートしました。%4%5をスキップ、%7%6件。</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVのインポート</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1または%2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>メニューを開く</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>チャンネルリスト：メモリーチャンネルエディターを開く</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>チャンネルリスト：セルをその場で編集</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>文字入力</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>チャンネルリスト：複数行を選択</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>チャンネルリスト：コンテキストメニュー</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>セルエディター：確定、確定して次のセルへ移動</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>セルエディター、検索バー：キャンセル、閉じる</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>検索バー：前の一致</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>言語を保存できませんでした。</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>新しい言語はTQ-7440の次回起動時に適用されます。</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>通信エラー</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>通信タイムアウトエラー</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>通信ポートオープンエラー</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>通信データエラー</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>開始コマンドエラー</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>終了コマンドエラー</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>拡張ポートの異常</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>機種が無線機と異なります</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>機種エラー</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>6文字ではありません</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>EEPROMデータ書き込みエラー</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>ファイル読み込みエラー</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>周波数が適切ではありません
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>データエラー</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>ソフトウェアの更新が完了しました</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>無線機はすでにこのメモリーを保持しています。</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>ファイル読み込みエラー</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>比較対象</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>DATファイル(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>%1と比較</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%2から%1行を読み込みました（%3 s）</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>%1に書き込み、検証しました</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>リストには無線機の内容が表示されています。「編集」→「元に戻す: 無線機から再読み込み」で、書き込んだメモリーに戻せます。</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>無線機のメモリーのバックアップを保存できませんでした。</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>書き込み前に読み込み</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>無線機</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>書き込む内容</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>無線機からデータを読み込みます。
続行しますか？</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>無線機へデータを書き込みます。
続行しますか？</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>書き込みの検証</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信した内容</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>相違点を表示(&amp;S)…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>無線機は%n行を送信内容と異なる内容で保存しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1にデバイスがありません。「COM設定」で無線機のポートを選択するか、%2をデバイスにリンクしてください。</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: 見つかりません</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>%1（%2）の未保存の変更が見つかりました。復元しますか？</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>未保存の変更はクラッシュから保護されていません: 復旧用コピーを%1に書き込めません（%2）。</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>読み込めない復旧用コピーが見つかりました: %1。削除しますか？</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>機能設定</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>VFO設定</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>スキャン設定</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>2トーン</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>項目なし</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>使用中マップ</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>スキップマップ</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>オートダイヤルメモリー%1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>電源オン時メッセージ</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>2トーンバンク%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>どの項目も使わないメモリー</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>TQ-7440ユーザーガイド</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>エラーメッセージ</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>LO</source>
        <translation>LO</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HI</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>TONE</source>
        <translation>TONE</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>WIDE</source>
        <translation>ワイド</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>ナロー</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR条件</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND条件</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>個別</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>スーパーグループ</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>1750Hz</source>
        <translation>1750Hz</translation>
    </message>
    <message>
        <source>2100Hz</source>
        <translation>2100Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>1450Hz</source>
        <translation>1450Hz</translation>
    </message>
</context>
</TS>
