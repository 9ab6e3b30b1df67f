<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Canais em uso</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leitura</translation>
    </message>
    <message>
        <source>write</source>
        <translation>gravação</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>antes da gravação</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Editar canais selecionados</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 canais selecionados em uso serão alterados; %2 vazios ou não usados ignorados.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Após OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Valores que o novo passo move</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Deixar estes canais inalterados</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>O novo passo move os valores de %n canal:</numerusform>
            <numerusform>O novo passo move os valores de %n canais:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>Sobre o TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Versão 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Este software destina-se ao modelo TQ-7440</translation>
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
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Cópias de segurança da memória do rádio, mais recentes primeiro:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostrar pasta</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erro de leitura do arquivo</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Configuração de comunicação</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>Porta COM :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>GRAVAÇÃO</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LEITURA</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Gravar dados do PC -&gt; rádio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Ler dados do rádio -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>O rádio agora contém uma memória gravada em parte. Gravar de novo a restaura.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>O rádio agora contém uma memória gravada em parte. Gravar de novo, ou gravar a cópia de segurança %1, a restaura.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 não pode ser criada: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser gravado: %2</translation>
    </message>
    <message>
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 não é usada para cópias de segurança: pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 não é usada para cópias de segurança: outros podem gravar nela</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1%, faltam %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 diferença</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 diferenças</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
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
        <translation>Velocidade de transmissão DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Tempo de pausa DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Monitor DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Discador automático</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Selecionar memória</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Quanto dura cada dígito DTMF transmitido, em milissegundos: 50, 100 ou 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>A duração de uma pausa numa sequência DTMF, em milissegundos: 100 a 2000 em passos de 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON: os tons DTMF que o rádio transmite são ouvidos no seu alto-falante.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>A memória de discagem, 1 a 10, que o rádio transmite na discagem automática.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Uma memória de discagem: até 16 caracteres DTMF, 0–9, A–D, * e #; - é uma pausa. Minúsculas a–d viram maiúsculas; outros caracteres são descartados. Vazia: sem uso.</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Configuração de funções</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Exibição de memória</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bipe</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Luz de fundo automática</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Temporizador TOT</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Penalidade TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Desligamento automático</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Mensagem ao ligar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Squelch por S-meter</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Desvio de batimento</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Tempo de retenção do squelch</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Controle de sintonia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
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
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>O que o visor mostra para um canal de memória: o nome ou a frequência.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON: um bipe curto a cada tecla apertada.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Brilho do visor e da iluminação das teclas: MIN, 1 a 14, MAX (16 níveis).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Por quanto tempo a luz de fundo fica acesa depois da última tecla, em segundos: 3, 5 ou 7; OFF a deixa apagada.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Temporizador de transmissão: a transmissão mais longa, de 30 a 450 segundos em passos de 30; depois o rádio para de transmitir. OFF: sem limite.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Depois de um estouro de tempo, por quanto tempo o rádio se recusa a transmitir de novo: 1 a 15 segundos. OFF: logo.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Desliga o rádio depois desse tempo sem uso: 10 a 60 minutos. OFF: nunca.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>O que o visor mostra quando o rádio é ligado: nada (OFF), o nome do modelo ou o texto de Mensagem.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>O texto ao ligar, até 7 caracteres: A–Z, 0–9, espaço e * # + - / = &lt; &gt; \. Minúsculas viram maiúsculas; outros caracteres são descartados. Usado quando Mensagem ao ligar é Mensagem.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI): o squelch abre pela intensidade do sinal (o nível Squelch por S-meter de Inicialização) em vez do ruído.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON desloca um pouco o relógio interno do rádio, para tirar do canal um apito (um batimento) que ele mesmo produz.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Por quanto tempo o squelch fica aberto depois que um sinal termina, em milissegundos: 100 a 900. OFF: fecha logo.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON: o botão de sintonia do rádio muda a frequência ou o canal; OFF o bloqueia.</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Canal de memória</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Canal inválido</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Dados do CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nome do CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Direção do deslocamento</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Tipo de squelch</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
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
        <translation>Bloqueio de canal ocupado</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Chamada por tom</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Larga/Estreita</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dois tons</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Seleção de banco</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Sistema de recepção</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Tipo de transmissão</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Pular na varredura</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Reverso ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Dados de %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Dados do CH%1</translation>
    </message>
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Marcado, o canal não está em uso: o rádio não o oferece e seus outros campos não são editados.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>A frequência de recepção em MHz, 136,000 a 173,995, na grade do passo.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>O nome que o rádio mostra, até 7 caracteres: A–Z, 0–9, espaço e * # + - / = &lt; &gt; \. Minúsculas viram maiúsculas; outros caracteres são descartados.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Potência de transmissão: HI ou LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>O deslocamento da repetidora em MHz, 0 a 99,995: a frequência de transmissão fica a essa distância da de recepção, na direção do deslocamento.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>A direção do deslocamento: Non transmite na frequência de recepção, - abaixo dela, + acima.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>O passo do canal, 5 a 50 kHz: frequência e deslocamento são levados para a sua grade.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>O que abre o squelch e o que é transmitido: Off (qualquer sinal), TONE (transmite o tom), TSQ (transmite o tom TSQ e o espera), DCS (transmite o código DCS e o espera).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>O tom CTCSS em Hz (67,0 a 250,3) transmitido com o tipo de squelch TONE, como muitas repetidoras exigem.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>O tom CTCSS em Hz (67,0 a 250,3) transmitido e esperado com o tipo de squelch TSQ: só os sinais que o trazem são ouvidos.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>O código DCS (023 a 754) transmitido e esperado com o tipo de squelch DCS: só os sinais que o trazem são ouvidos.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Bloqueio de canal ocupado: ON impede o rádio de transmitir enquanto o canal está ocupado.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>A chamada por tom em Hz que a tecla de chamada do rádio envia para abrir uma repetidora: 1750, 2100, 1000 ou 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Largura do canal: WIDE para canais de 25 kHz, NARROW para canais de 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Marcado, o canal usa a sinalização de dois tons com o banco de Seleção de banco. Os bancos são ajustados na página Dois tons.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>O banco de dois tons do canal, 1 a 16; só aparecem os bancos do tipo GET99 ou MQC.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Como o rádio reconhece uma chamada de dois tons dirigida a ele: OU (um de seus códigos) ou E (ambos).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>Qual chamada de dois tons o canal transmite: Individual, Grupo ou Supergrupo.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Marcado, a varredura pula este canal.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Marcado, as frequências de recepção e transmissão são trocadas: o rádio escuta a entrada da repetidora.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Ir para o canal anterior sem salvar este?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Ir para o próximo canal sem salvar este?</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Co&amp;lunas</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Configuração da varredura</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo de varredura</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Tempo de parada da varredura (temporizador)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Tempo de parada da varredura (ocupado)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Velocidade da varredura CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Velocidade da varredura DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Varredura prioritária</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Salvar tipo de varredura</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Passo da varredura de grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Como uma varredura parada num canal ocupado continua: Temporizador (depois do Tempo de parada da varredura (temporizador)) ou Ocupado (quando o sinal termina, depois do Tempo de parada da varredura (ocupado)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Com o tipo Temporizador: por quanto tempo a varredura fica num canal ocupado, 3 a 10 segundos.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Com o tipo Ocupado: quanto a varredura espera depois que o sinal termina, 1 a 10 segundos. OFF: continua logo.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Com que rapidez o rádio procura o tom CTCSS de um sinal recebido: Rápida ou Lenta.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Com que rapidez o rádio procura o código DCS de um sinal recebido: Rápida ou Lenta.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON: durante a varredura, o rádio verifica em intervalos regulares o canal prioritário PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Quais canais de memória a varredura visita: SKIP pula os canais marcados Pular na varredura, ALL visita cada canal em uso.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Quantos canais de memória formam um grupo de varredura: 10, 20, 30, 40 ou 50 canais.</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Modo de inicialização</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Bloqueio de modo (VFO/memória ou exibição de CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Canal CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>CH do modo memória/exibição de CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Bloqueio de teclas</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Squelch por S-meter</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Reinicialização total</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Reinicialização do sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Exibição de CH</translation>
    </message>
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>O que o rádio mostra ao ser ligado: VFO (sintonia livre), Memória (os canais de memória) ou Exibição de CH (só os números dos canais).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Marcado, o modo de inicialização fica bloqueado: no rádio não se pode trocar entre VFO e Memória ou Exibição de CH.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Marcado, a tecla CALL do rádio chama o canal CALL.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>O canal em que o rádio inicia no modo Memória ou Exibição de CH: CALL, P1, P2, PR ou um canal de memória em uso (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON bloqueia as teclas do rádio, para que uma tecla apertada sem querer não mude nada.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Nível do squelch, de 0 (sempre aberto) a 15 (o mais fechado): o alto-falante fica mudo até que um sinal seja mais forte.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>A intensidade do sinal no S-meter, de 1 a 5, que abre o squelch quando Squelch por S-meter está em ON(RSSI) em Configuração de funções.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Marcado, a Reinicialização total do rádio é permitida: apaga todos os canais de memória (CH0–CH499, CALL, P1, P2, PR) e volta cada ajuste ao valor de fábrica.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Marcado, a Reinicialização do sistema é permitida: volta os ajustes aos valores de fábrica e mantém os canais de memória.</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>Tom A</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>Tom B</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>Tom C</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>Tom D</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>Banco de dois tons</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>Banco %1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>Banco%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>Tipo do %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1: a sinalização de dois tons do banco. GET99 transmite quatro tons (A a D) dentre 32 entre 517,5 e 967,5 Hz; MQC transmite três (A a C) dentre 80 entre 288,5 e 2468,2 Hz; NON: o banco não é usado.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2: um tom da chamada do banco, em Hz. Os tons de um banco são diferentes entre si.</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>ARQUIVO : nenhum</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Ler arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>ARQUIVO : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Arquivos hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Erro ao ler o arquivo.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Selecione um arquivo.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>O rádio agora contém um firmware parcialmente gravado. Carregar o firmware novamente o restaura.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Bytes de dados</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Faixa de endereços</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Blocos enviados</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n bloco)</numerusform>
            <numerusform>%1 (%n blocos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>Carregar %1 no rádio?

CRC-32 %2, %n byte de dados.</numerusform>
            <numerusform>Carregar %1 no rádio?

CRC-32 %2, %n bytes de dados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Configuração do VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Freq. superior do VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Freq. inferior do VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Tom padrão</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>CTCSS padrão</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>DCS padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>A frequência mais alta que o VFO sintoniza, em MHz inteiros: 137 a 174, e acima do limite inferior.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>A frequência mais baixa que o VFO sintoniza, em MHz inteiros: 136 a 173, e abaixo do limite superior.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>O passo de sintonia do VFO: 5 a 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>O tom CTCSS em Hz (67,0 a 250,3) que o VFO transmite (TONE). OFF: nenhum. Enquanto definido, a linha do VFO mostra Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>O tom CTCSS em Hz (67,0 a 250,3) que o subtom CTCSS (TSQ) do VFO transmite e espera. OFF: nenhum.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>O código DCS (023 a 754) que o VFO transmite e espera. OFF: nenhum.</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Configuração do VFO: gravadas freq. superior do VFO %1 MHz e freq. inferior do VFO %2 MHz, não %3 e %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar c&amp;omo</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>Co&amp;mparar com…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importar CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Configurar &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>&amp;Inicialização…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Configuração de &amp;funções…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Configuração do &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Configuração da va&amp;rredura…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>Dois &amp;tons…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Ler do rádio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>&amp;Gravar no rádio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Ler &amp;antes de gravar</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>&amp;Cópias de segurança…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Atualizar &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>&amp;Sobre o TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1: nenhum dispositivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 canal em uso</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 canais em uso</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Recarregar do rádio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Editar </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Salvar &amp;registro de transferência…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>Relatar um &amp;problema…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Recep. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Transm. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Canais do TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Nenhum canal em uso.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Configurações do TQ-7440</translation>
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
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Tipo de squelch</translation>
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
        <translation>Chamada por tom</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Larga/Estreita</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dois tons</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Direção do deslocamento</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Transm. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>Editar canais &amp;selecionados…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Mover para cima</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>&amp;Inserir canal vazio</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Excluir e &amp;puxar para cima</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Ordenar seleção por &amp;frequência</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Ordenar seleção por &amp;nome</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Colar </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Excluir </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Editar </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 está em uso e será perdido.
Inserir um canal vazio?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Inserir canal vazio</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Excluir e puxar para cima</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Ordenar por frequência</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 alinhado a %2 (passo %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Editar %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Passo de %1 kHz, o mais fino cuja grade contém %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 é o arquivo de dados em edição</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 canal exportado para %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canais exportados para %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Arquivos CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Erro de exportação CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Erro de importação CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Esvaziar os canais que o arquivo não nomeia?

Sim: as linhas do arquivo passam a ser todo o plano de canais.
Não: os demais canais mantêm seu conteúdo.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erro de impressão</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>Arquivos PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Erro de exportação PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Deseja salvar?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Salvar as alterações em %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Arquivos dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Erro ao salvar como</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>Arquivos DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Erro ao salvar o arquivo</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 foi alterado no disco desde que foi aberto ou salvo pela última vez (por outro programa ou outro TQ-7440). Substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Erro ao abrir o arquivo</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 não está na forma em que o TQ-7440 grava (linha %2): seus valores podem diferir do pretendido.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 não existe mais; foi retirado dos arquivos recentes.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>não pode ser gravado: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>é maior que 4 MiB</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>não é um arquivo de dados: 1 linha</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>não é um arquivo de dados: %1 linhas</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>a linha %1 tem 1 valor</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>a linha %1 tem %2 valores</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nome ou frequência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenhuma ocorrência</translation>
    </message>
</context>
<context>
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>a linha não começa com &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>um caractere que não é um dígito hexadecimal</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>a linha tem mais de 255 caracteres</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>o comprimento da linha não corresponde à sua contagem de bytes</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>a soma de verificação não confere</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>um tipo de registro diferente de 00 a 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>um registro de endereço que não contém dois bytes</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>o primeiro registro de dados não está no endereço base do arquivo</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>uma lacuna após o registro de dados anterior</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>o registro de dados se sobrepõe ao anterior ou vem antes dele</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>os dados passam do bloco 3039 (194.560 bytes)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>um registro após o registro de fim de arquivo</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>nenhum byte de dados difere de 0xFF</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz está fora da faixa de %2 a %3 MHz; o canal mantém sua frequência.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Transmite em %1 MHz, fora da banda de %2 a %3 MHz: o rádio não transmitirá neste canal.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>De %3: %1 %2 importado(s); %4 %5 ignorada(s), %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canais</translation>
    </message>
    <message>
        <source>row</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avisos</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>ignorada: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Abrir um menu</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Lista de canais: abrir o editor de canal de memória</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Lista de canais: editar a célula no local</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>digitação</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Lista de canais: selecionar várias linhas</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Lista de canais: o menu de contexto</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Editor de célula: confirmar, confirmar e ir para a próxima célula</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Editor de célula, barra de busca: cancelar, fechar</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Barra de busca: ocorrência anterior</translation>
    </message>
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Árvore de configurações: abrir a página do item atual</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Editor de canal de memória: salvar e ir ao canal anterior ou seguinte</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>Não foi possível salvar o idioma.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>O novo idioma será aplicado na próxima vez que o TQ-7440 for iniciado.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Erro de comunicação</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Tempo limite de comunicação esgotado</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Erro ao abrir a porta</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Erro de dados na comunicação</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Erro no comando de início</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Erro no comando de fim</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Anomalia na porta de expansão</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>O tipo de modelo difere do rádio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Erro de tipo de modelo</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Não tem 6 caracteres</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Erro ao gravar dados na EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erro de leitura do arquivo</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Frequência inadequada
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erro de dados</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Software atualizado com sucesso</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>O rádio já contém esta memória.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Erro de leitura do arquivo</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Arquivos dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar com %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Relatar um problema</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 linhas lidas de %2 em %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Gravado em %1 e verificado</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>A lista agora mostra o conteúdo do rádio. Editar → Desfazer Recarregar do rádio traz de volta a memória que foi gravada.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>Não foi possível salvar a cópia de segurança da memória do rádio.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Ler antes de gravar</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>A gravar</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Ler dados do rádio.
Deseja continuar?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Gravar dados no rádio.
Deseja continuar?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Verificação da gravação</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Mostrar diferenças…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>O rádio gravou %n linha de forma diferente da enviada.</numerusform>
            <numerusform>O rádio gravou %n linhas de forma diferente das enviadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 não tem dispositivo. Escolha a porta do rádio em Configurar COM ou vincule %2 ao dispositivo.</translation>
    </message>
    <message>
        <source>The radio answered nothing within three tries.</source>
        <translation>O rádio não respondeu nada em três tentativas.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>O rádio enviou apenas quadros defeituosos em três tentativas.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>O rádio respondeu com outras linhas que não a pedida em três tentativas.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Verifique se o rádio está ligado e seu cabo de programação bem encaixado, se %1 é a porta que o cabo usa e se nenhum outro programa a ocupa.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: ausente</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Arquivos recen&amp;tes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Foram encontradas alterações não salvas de %1 (%2). Restaurá-las?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>As alterações não salvas não estão protegidas contra uma falha: a cópia de recuperação não pode ser gravada em %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Foi encontrada uma cópia de recuperação ilegível: %1. Removê-la?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>As alterações não salvas não estão protegidas contra uma falha: a pasta de recuperação %1 não é usada, pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>As alterações não salvas não estão protegidas contra uma falha: a pasta de recuperação %1 não é usada, outros podem gravar nela.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Foram encontradas alterações não salvas de %1 (%2). O arquivo foi alterado no disco desde então, e as alterações não contêm o que ele contém agora. Restaurá-las?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Configuração de funções</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Configuração do VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Configuração da varredura</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Dois tons</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>nenhum campo</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Mapa de uso</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Mapa de pular</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Memória de discagem %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Mensagem ao ligar</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Banco de dois tons %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Memória que nenhum campo usa</translation>
    </message>
</context>
<context>
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>O arquivo contém os bytes da memória do rádio como passaram pela linha. Nada é enviado a lugar nenhum: anexe você mesmo o arquivo ao seu relato.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Arquivos de texto(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Nenhuma leitura, gravação ou atualização desde o início do programa.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Salvar registro de transferência</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Guia do usuário do TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAGEM</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>MENSAGEM DE ERRO</translation>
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
        <translation>LARGA</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>ESTREITA</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Supergrupo</translation>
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
