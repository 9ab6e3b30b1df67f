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
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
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
        <source>has fewer than 2,048 lines</source>
        <translation>tem menos de 2.048 linhas</translation>
    </message>
    <message>
        <source>line %1 has fewer than 16 fields</source>
        <translation>a linha %1 tem menos de 16 campos</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>não pode ser gravado: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>é maior que 4 MiB</translation>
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
