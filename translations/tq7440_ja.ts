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
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1はバックアップに使用されません: 別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1はバックアップに使用されません: 他のユーザーが書き込めます</translation>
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
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>DTMFの各数字を送る時間（ミリ秒）：50、100、200。</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>DTMF送出中のポーズの長さ（ミリ秒）：100～2000（100単位）。</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON：無線機が送るDTMFトーンを自分のスピーカーで聞けます。</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>オートダイヤルで無線機が送るオートダイヤルメモリー（1～10）。</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>オートダイヤルメモリー：最大16文字のDTMF文字、0～9、A～D、*、#。-はポーズです。小文字のa～dは大文字になり、それ以外の文字は削除されます。空欄：未使用。</translation>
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
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>メモリーチャンネルで表示部に表示する内容：名前または周波数。</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON：キーを押すたびに短いビープ音が鳴ります。</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>表示部とキー照明の明るさ：MIN、1～14、MAX（16段階）。</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>最後にキーを押してからバックライトが点灯し続ける時間（秒）：3、5、7。OFFでは点灯しません。</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>タイムアウトタイマー：1回の送信の最長時間、30～450秒（30秒単位）。それを過ぎると送信を止めます。OFF：制限なし。</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>タイムアウト後、再び送信できるまでの時間：1～15秒。OFF：すぐに送信できます。</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>操作しない状態がこの時間続くと電源を切ります：10～60分。OFF：切りません。</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>電源を入れたときに表示する内容：なし（OFF）、モデル名、またはメッセージの文字列。</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>電源オン時の文字列、最大7文字：A～Z、0～9、スペース、* # + - / = &lt; &gt; \。小文字は大文字になり、それ以外の文字は削除されます。電源オン時メッセージがメッセージのときに使われます。</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI)：スケルチをノイズではなく信号強度（起動のSメータースケルチのレベル）で開きます。</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ONにすると無線機の内部クロックをわずかにずらし、無線機自身が出すビート（ピーという音）をチャンネルから外します。</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>信号が終わってからスケルチが開いたままの時間（ミリ秒）：100～900。OFF：すぐに閉じます。</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON：無線機の同調ツマミで周波数またはチャンネルを変えられます。OFFではロックされます。</translation>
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
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>チェックするとチャンネルは未使用になり、無線機では選べず、他の項目は編集されません。</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>受信周波数（MHz）、136.000～173.995、ステップの刻みに合わせます。</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>無線機が表示する名前、最大7文字：A～Z、0～9、スペース、* # + - / = &lt; &gt; \。小文字は大文字になり、それ以外の文字は削除されます。</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>送信出力：HIまたはLO。</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>レピーターのオフセット（MHz）、0～99.995：送信周波数は受信周波数からこの幅だけ、シフト方向へずれます。</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>オフセットの方向：Nonは受信周波数で送信、-はその下、+はその上で送信します。</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>チャンネルのステップ、5～50kHz：周波数とオフセットはこの刻みに合わせられます。</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>スケルチを開く条件と送信する信号：Off（すべての信号）、TONE（トーンを送信）、TSQ（TSQトーンを送信し、受信で待つ）、DCS（DCSコードを送信し、受信で待つ）。</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>スケルチタイプTONEで送信時に送るCTCSSトーン（Hz、67.0～250.3）。多くのレピーターが必要とします。</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>スケルチタイプTSQで送信し、受信で待つCTCSSトーン（Hz、67.0～250.3）：このトーンを含む信号だけが聞こえます。</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>スケルチタイプDCSで送信し、受信で待つDCSコード（023～754）：このコードを含む信号だけが聞こえます。</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>ビジーチャンネルロックアウト：ONにすると、チャンネルがビジーの間は送信しません。</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>レピーターを開くために無線機のトーンコールキーが送るトーン（Hz）：1750、2100、1000、1450Hz。</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>チャンネル帯域幅：WIDEは25kHzのチャンネル、NARROWは12.5kHzのチャンネル用です。</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>チェックすると、バンク選択のバンクで2トーン信号を使います。バンクは2トーンのページで設定します。</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>このチャンネルが使う2トーンバンク、1～16。GET99またはMQCのバンクだけが表示されます。</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>自分宛ての2トーン呼び出しを判定する方法：OR条件（いずれかのコード）またはAND条件（両方）。</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>このチャンネルが送る2トーン呼び出し：個別、グループ、スーパーグループ。</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>チェックすると、スキャンでこのチャンネルを飛ばします。</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>チェックすると受信と送信の周波数を入れ替え、レピーターの入力周波数を受信します。</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>このチャンネルを保存せずに前のチャンネルへ移動しますか?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>このチャンネルを保存せずに次のチャンネルへ移動しますか?</translation>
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
    <message>
        <source>Co&amp;lumns</source>
        <translation>列(&amp;L)</translation>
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
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>ビジーなチャンネルで止まったスキャンの再開方法：タイマー（スキャン停止時間（タイマー）の後）またはビジー（信号が終わり、スキャン停止時間（ビジー）の後）。</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>スキャンタイプがタイマーのとき、ビジーなチャンネルにとどまる時間：3～10秒。</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>スキャンタイプがビジーのとき、信号が終わってから待つ時間：1～10秒。OFF：すぐに再開します。</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>受信信号のCTCSSトーンを探す速さ：高速または低速。</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>受信信号のDCSコードを探す速さ：高速または低速。</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON：スキャン中、無線機は一定の間隔でプライオリティチャンネルPRを確認します。</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>スキャンで巡るメモリーチャンネル：SKIPはスキャンスキップを付けたチャンネルを飛ばし、ALLは使用中のすべてのチャンネルを巡ります。</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>1つのスキャングループを作るメモリーチャンネルの数：10、20、30、40、50チャンネル。</translation>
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
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>電源を入れたときに無線機が表示するモード：VFO（自由に同調）、メモリー（メモリーチャンネル）、CH表示（チャンネル番号のみ）。</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>チェックすると起動モードがロックされ、無線機でVFOとメモリーまたはCH表示を切り替えられなくなります。</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>チェックすると、無線機のCALLキーでCALLチャンネルを呼び出します。</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>メモリーまたはCH表示モードで無線機が起動するチャンネル：CALL、P1、P2、PR、または使用中のメモリーチャンネル（0～499）。</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ONにすると無線機のキーをロックし、誤ってキーを押しても何も変わりません。</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>スケルチレベル、0（常に開く）～15（最も深い）：信号がこれより強くなるまでスピーカーは鳴りません。</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>機能設定のSメータースケルチがON(RSSI)のとき、スケルチを開くSメーターの信号強度（1～5）。</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>チェックすると無線機のオールリセットが可能になります：すべてのメモリーチャンネル（CH0～CH499、CALL、P1、P2、PR）を消去し、すべての設定を工場出荷時の値に戻します。</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>チェックすると無線機のシステムリセットが可能になります：設定を工場出荷時の値に戻し、メモリーチャンネルは残します。</translation>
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
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1：バンクの2トーン信号方式。GET99は517.5～967.5Hzの32トーンから4トーン（A～D）を送り、MQCは288.5～2468.2Hzの80トーンから3トーン（A～C）を送ります。NON：このバンクは使いません。</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1、%2：バンクの呼び出しトーンの1つ（Hz）。同じバンクのトーンはすべて異なります。</translation>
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
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>データバイト数</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>アドレス範囲</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>送信ブロック</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n ブロック)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>%1 を無線機に書き込みますか?

CRC-32 %2、データ %n バイト。</numerusform>
        </translation>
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
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>VFOで同調できる最高周波数（MHz単位の整数）：137～174、かつ下限より上。</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>VFOで同調できる最低周波数（MHz単位の整数）：136～173、かつ上限より下。</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>VFOの同調ステップ：5～50kHz。</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>VFOが送信時に送るCTCSSトーン（Hz、67.0～250.3、TONE）。OFF：なし。設定中はVFOの行にDefと表示されます。</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>VFOのトーンスケルチ（TSQ）が送信し、受信で待つCTCSSトーン（Hz、67.0～250.3）。OFF：なし。</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>VFOが送信し、受信で待つDCSコード（023～754）。OFF：なし。</translation>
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
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>転送ログを保存(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>問題を報告(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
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
    <message>
        <source>Shift</source>
        <translation>シフト方向</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>送信MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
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
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1は開いたとき、または最後に保存したときからディスク上で変更されています（別のプログラム、または別のTQ-7440による）。上書きしますか？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>ファイルを開くエラー</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1はTQ-7440が書き込む形式ではありません（%2行目）: 値が意図したものと異なる可能性があります。</translation>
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
        <source>cannot be written: %1</source>
        <translation>に書き込めません: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>は4 MiBを超えています</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>はデータファイルではありません: 1行</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>はデータファイルではありません: %1行</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>の%1行目の値は1個です</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>の%1行目の値は%2個です</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>はファイルではありません</translation>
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
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>行が &apos;:&apos; で始まっていません</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>16進数字でない文字があります</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>行が255文字を超えています</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>行の長さがバイト数と一致しません</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>チェックサムが一致しません</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>00～05以外のレコードタイプです</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>2バイトを持たないアドレスレコードです</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>最初のデータレコードがファイルのベースアドレスにありません</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>前のデータレコードとの間に隙間があります</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>データレコードが前のレコードと重なっているか、その前にあります</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>データがブロック3039 (194,560バイト) を超えています</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>ファイル終了レコードの後にレコードがあります</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>0xFF以外のデータバイトがありません</translation>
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
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>設定ツリー：現在の項目のページを開く</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>メモリーチャンネルエディター：保存して前または次のチャンネルへ</translation>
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
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>問題を報告</translation>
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
        <source>The radio answered nothing within three tries.</source>
        <translation>無線機は3回の試行で何も応答しませんでした。</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>無線機は3回の試行で壊れたフレームしか送りませんでした。</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>無線機は3回の試行で要求と異なる行を応答しました。</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>無線機の電源が入っていてプログラミングケーブルがしっかり差し込まれていること、%1 がケーブルの使うポートであること、他のプログラムがそのポートを使っていないことを確認してください。</translation>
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
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>未保存の変更はクラッシュから保護されていません: 復旧用フォルダー%1は別のユーザーが所有しているため使用されません。</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>未保存の変更はクラッシュから保護されていません: 復旧用フォルダー%1は他のユーザーが書き込めるため使用されません。</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>%1（%2）の未保存の変更が見つかりました。その後ファイルはディスク上で変更されており、変更には現在の内容が含まれていません。復元しますか？</translation>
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
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>このファイルには、回線を通った無線機のメモリーのバイトがそのまま含まれます。どこにも送信されません。ファイルはご自身で報告に添付してください。</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>テキストファイル(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>プログラムの起動後、読み込み・書き込み・更新は行われていません。</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>転送ログを保存</translation>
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
