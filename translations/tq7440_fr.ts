<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Channels In Use</source>
        <translation>Canaux utilisés</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>write</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>before-write</source>
        <translation>avant écriture</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>%1 selected channels in use will change; %2 empty or unused skipped.</source>
        <translation>%1 canaux sélectionnés utilisés seront modifiés ; %2 vides ou inutilisés ignorés.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>On OK</source>
        <translation>Après OK</translation>
    </message>
    <message>
        <source>Values the new step moves</source>
        <translation>Valeurs que le nouveau pas déplace</translation>
    </message>
    <message>
        <source>Leave these channels unchanged</source>
        <translation>Laisser ces canaux inchangés</translation>
    </message>
    <message numerus="yes">
        <source>The new step moves the values of %n channel(s):</source>
        <translation>
            <numerusform>Le nouveau pas déplace les valeurs de %n canal :</numerusform>
            <numerusform>Le nouveau pas déplace les valeurs de %n canaux :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About TQ-7440</source>
        <translation>À propos de TQ-7440</translation>
    </message>
    <message>
        <source>TQ-7440</source>
        <translation>TQ-7440</translation>
    </message>
    <message>
        <source>Version 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>The software apply for TQ-7440 model</source>
        <translation>Ce logiciel est destiné au modèle TQ-7440</translation>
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
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Backups of the radio&apos;s memory, newest first:</source>
        <translation>&amp;Sauvegardes de la mémoire de la radio, les plus récentes d&apos;abord :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>CComSet</name>
    <message>
        <source>Communication Setting</source>
        <translation>Paramètres de communication</translation>
    </message>
    <message>
        <source>Com Port :</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCommunication</name>
    <message>
        <source>WRITE</source>
        <translation>ÉCRITURE</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>Write data from PC -&gt; Radio</source>
        <translation>Écriture des données PC -&gt; radio</translation>
    </message>
    <message>
        <source>Read data from Radio -&gt; PC</source>
        <translation>Lecture des données radio -&gt; PC</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again restores it.</source>
        <translation>La radio contient maintenant une mémoire écrite en partie. Une nouvelle écriture la rétablit.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written memory. Writing again, or writing the backup %1, restores it.</source>
        <translation>La radio contient maintenant une mémoire écrite en partie. Une nouvelle écriture, ou l&apos;écriture de la sauvegarde %1, la rétablit.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 is not used for backups: it belongs to another user</source>
        <translation>%1 n&apos;est pas utilisé pour les sauvegardes : il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is not used for backups: others may write to it</source>
        <translation>%1 n&apos;est pas utilisé pour les sauvegardes : d&apos;autres peuvent y écrire</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1%, %2 s left</source>
        <translation>%1 %, encore %2 s</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>1 difference</source>
        <translation>1 différence</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 différences</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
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
        <translation>Vitesse d&apos;émission DTMF</translation>
    </message>
    <message>
        <source>DTMF Pause Time</source>
        <translation>Durée de pause DTMF</translation>
    </message>
    <message>
        <source>DTMF Monitor</source>
        <translation>Écoute DTMF</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>Numérotation automatique</translation>
    </message>
    <message>
        <source>Select Memory</source>
        <translation>Sélectionner la mémoire</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>How long each DTMF digit is sent, in milliseconds: 50, 100 or 200.</source>
        <translation>Durée d&apos;émission de chaque chiffre DTMF, en millisecondes : 50, 100 ou 200.</translation>
    </message>
    <message>
        <source>The length of a pause in a DTMF sequence, in milliseconds: 100 to 2000 in steps of 100.</source>
        <translation>La durée d&apos;une pause dans une séquence DTMF, en millisecondes : 100 à 2000 par pas de 100.</translation>
    </message>
    <message>
        <source>ON: the DTMF tones the radio sends are heard in its loudspeaker.</source>
        <translation>ON : les tonalités DTMF émises par la radio s&apos;entendent dans son haut-parleur.</translation>
    </message>
    <message>
        <source>The auto-dial memory, 1 to 10, that the radio sends when auto-dial is used.</source>
        <translation>La mémoire de numérotation, 1 à 10, que la radio émet lors de la numérotation automatique.</translation>
    </message>
    <message>
        <source>An auto-dial memory: up to 16 DTMF characters, 0–9, A–D, * and #; - is a pause. Lower-case a–d become capitals; other characters are dropped. Empty: not in use.</source>
        <translation>Une mémoire de numérotation : jusqu&apos;à 16 caractères DTMF, 0–9, A–D, * et # ; - est une pause. Les minuscules a–d deviennent des majuscules ; les autres caractères sont retirés. Vide : inutilisée.</translation>
    </message>
</context>
<context>
    <name>CFunction</name>
    <message>
        <source>Function Setup</source>
        <translation>Réglages des fonctions</translation>
    </message>
    <message>
        <source>Memory Disp</source>
        <translation>Affichage mémoire</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Rétroéclairage auto</translation>
    </message>
    <message>
        <source>TOT Timer</source>
        <translation>Limitation d&apos;émission (TOT)</translation>
    </message>
    <message>
        <source>TOT Penalty</source>
        <translation>Pénalité TOT</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Power On Msg</source>
        <translation>Message d&apos;allumage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>S Meter Squelch</source>
        <translation>Squelch S-mètre</translation>
    </message>
    <message>
        <source>Beat Shift</source>
        <translation>Glissement d&apos;horloge</translation>
    </message>
    <message>
        <source>Squlch Hang Time</source>
        <translation>Temps de maintien du squelch</translation>
    </message>
    <message>
        <source>Tuning Control</source>
        <translation>Bouton d&apos;accord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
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
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>ON(RSSI)</source>
        <translation>ON(RSSI)</translation>
    </message>
    <message>
        <source>What the display shows for a memory channel: its Name or its Frequency.</source>
        <translation>Ce que l&apos;afficheur montre pour un canal mémoire : son nom ou sa fréquence.</translation>
    </message>
    <message>
        <source>ON: a short beep on every key press.</source>
        <translation>ON : un bip bref à chaque appui sur une touche.</translation>
    </message>
    <message>
        <source>Brightness of the display and key lamp: MIN, 1 to 14, MAX (16 levels).</source>
        <translation>Luminosité de l&apos;afficheur et de l&apos;éclairage des touches : MIN, 1 à 14, MAX (16 niveaux).</translation>
    </message>
    <message>
        <source>How long the backlight stays on after the last key press, in seconds: 3, 5 or 7; OFF keeps it off.</source>
        <translation>Durée pendant laquelle le rétroéclairage reste allumé après la dernière touche, en secondes : 3, 5 ou 7 ; OFF le laisse éteint.</translation>
    </message>
    <message>
        <source>Time-out timer: the longest transmission, 30 to 450 seconds in steps of 30; the radio stops transmitting then. OFF: no limit.</source>
        <translation>Limitation d&apos;émission : l&apos;émission la plus longue, de 30 à 450 secondes par pas de 30 ; la radio cesse alors d&apos;émettre. OFF : sans limite.</translation>
    </message>
    <message>
        <source>After a time-out, how long the radio refuses to transmit again: 1 to 15 seconds. OFF: at once.</source>
        <translation>Après une limitation, durée pendant laquelle la radio refuse d&apos;émettre de nouveau : 1 à 15 secondes. OFF : aussitôt.</translation>
    </message>
    <message>
        <source>Switches the radio off after this long without use: 10 to 60 minutes. OFF: never.</source>
        <translation>Éteint la radio après cette durée sans utilisation : 10 à 60 minutes. OFF : jamais.</translation>
    </message>
    <message>
        <source>What the display shows when the radio is switched on: nothing (OFF), the model name, or the text of Message.</source>
        <translation>Ce que l&apos;afficheur montre à la mise sous tension : rien (OFF), le nom du modèle ou le texte de Message.</translation>
    </message>
    <message>
        <source>The power-on text, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped. Used when Power On Msg is Message.</source>
        <translation>Le texte d&apos;allumage, jusqu&apos;à 7 caractères : A–Z, 0–9, espace et * # + - / = &lt; &gt; \. Les minuscules deviennent des majuscules ; les autres caractères sont retirés. Utilisé quand Message d&apos;allumage vaut Message.</translation>
    </message>
    <message>
        <source>ON(RSSI): the squelch opens by signal strength (the S Meter Squlch level in Startup) instead of by noise.</source>
        <translation>ON(RSSI) : le squelch s&apos;ouvre selon la force du signal (le niveau Squelch S-mètre de Démarrage) au lieu du bruit.</translation>
    </message>
    <message>
        <source>ON shifts the radio&apos;s internal clock a little, to move a whistle (a beat) that it causes off the channel.</source>
        <translation>ON décale un peu l&apos;horloge interne de la radio, pour écarter du canal un sifflement (un battement) qu&apos;elle produit.</translation>
    </message>
    <message>
        <source>How long the squelch stays open after a signal ends, in milliseconds: 100 to 900. OFF: it closes at once.</source>
        <translation>Durée pendant laquelle le squelch reste ouvert après la fin d&apos;un signal, en millisecondes : 100 à 900. OFF : il se ferme aussitôt.</translation>
    </message>
    <message>
        <source>ON lets the radio&apos;s tuning knob change the frequency or channel; OFF locks it.</source>
        <translation>ON : le bouton d&apos;accord de la radio change la fréquence ou le canal ; OFF le verrouille.</translation>
    </message>
</context>
<context>
    <name>CMemoryCh</name>
    <message>
        <source>Memory CH</source>
        <translation>Canal mémoire</translation>
    </message>
    <message>
        <source>Invalid CH</source>
        <translation>Canal invalide</translation>
    </message>
    <message>
        <source>CH Data</source>
        <translation>Données CH</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CH Name</source>
        <translation>Nom CH</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Offset Shift</source>
        <translation>Sens du décalage</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Squelch Type</source>
        <translation>Type de squelch</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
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
        <translation>Blocage canal occupé</translation>
    </message>
    <message>
        <source>Tone Call</source>
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Large/Étroit</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
    <message>
        <source>Bank Select</source>
        <translation>Sélection de banque</translation>
    </message>
    <message>
        <source>Rx System</source>
        <translation>Système de réception</translation>
    </message>
    <message>
        <source>Tx Type</source>
        <translation>Type d&apos;émission</translation>
    </message>
    <message>
        <source>Skip CH</source>
        <translation>Ignorer au balayage</translation>
    </message>
    <message>
        <source>Reverse ON/OFF</source>
        <translation>Inversion ON/OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 Data</source>
        <translation>Données %1</translation>
    </message>
    <message>
        <source>CH%1 Data</source>
        <translation>Données CH%1</translation>
    </message>
    <message>
        <source>Ticked, the channel is not in use: the radio does not offer it, and its other fields are not edited.</source>
        <translation>Coché, le canal est inutilisé : la radio ne le propose pas, et ses autres champs ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>The receive frequency in MHz, 136.000 to 173.995, on the grid of CH Step.</source>
        <translation>La fréquence de réception en MHz, 136,000 à 173,995, sur la grille du pas.</translation>
    </message>
    <message>
        <source>The name the radio shows, up to 7 characters: A–Z, 0–9, space and * # + - / = &lt; &gt; \. Lower-case letters become capitals; other characters are dropped.</source>
        <translation>Le nom que la radio affiche, jusqu&apos;à 7 caractères : A–Z, 0–9, espace et * # + - / = &lt; &gt; \. Les minuscules deviennent des majuscules ; les autres caractères sont retirés.</translation>
    </message>
    <message>
        <source>Transmit power: HI or LO.</source>
        <translation>Puissance d&apos;émission : HI ou LO.</translation>
    </message>
    <message>
        <source>The repeater offset in MHz, 0 to 99.995: the transmit frequency lies this far from the receive frequency, in the direction of Offset Shift.</source>
        <translation>Le décalage relais en MHz, 0 à 99,995 : la fréquence d&apos;émission est à cette distance de la fréquence de réception, dans le sens du décalage.</translation>
    </message>
    <message>
        <source>The direction of the offset: Non transmits on the receive frequency, - below it, + above it.</source>
        <translation>Le sens du décalage : Non émet sur la fréquence de réception, - au-dessous, + au-dessus.</translation>
    </message>
    <message>
        <source>The channel&apos;s tuning step, 5 to 50 kHz: frequency and offset are moved onto its grid.</source>
        <translation>Le pas du canal, 5 à 50 kHz : fréquence et décalage sont ramenés sur sa grille.</translation>
    </message>
    <message>
        <source>What opens the squelch and what is sent: Off (any signal), TONE (sends the Tone), TSQ (sends and waits for the TSQ tone), DCS (sends and waits for the DCS code).</source>
        <translation>Ce qui ouvre le squelch et ce qui est émis : Off (tout signal), TONE (émet la tonalité), TSQ (émet la tonalité TSQ et l&apos;attend), DCS (émet le code DCS et l&apos;attend).</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent on transmit with Squelch Type TONE, as many repeaters require.</source>
        <translation>La tonalité CTCSS en Hz (67,0 à 250,3) émise avec le type de squelch TONE, comme beaucoup de relais l&apos;exigent.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) sent and listened for with Squelch Type TSQ: only signals that carry it are heard.</source>
        <translation>La tonalité CTCSS en Hz (67,0 à 250,3) émise et attendue avec le type de squelch TSQ : seuls les signaux qui la portent sont entendus.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) sent and listened for with Squelch Type DCS: only signals that carry it are heard.</source>
        <translation>Le code DCS (023 à 754) émis et attendu avec le type de squelch DCS : seuls les signaux qui le portent sont entendus.</translation>
    </message>
    <message>
        <source>Busy channel lock-out: ON keeps the radio from transmitting while the channel is busy.</source>
        <translation>Blocage canal occupé : ON empêche la radio d&apos;émettre tant que le canal est occupé.</translation>
    </message>
    <message>
        <source>The tone burst in Hz that the radio&apos;s tone-call key sends, to open a repeater: 1750, 2100, 1000 or 1450 Hz.</source>
        <translation>La tonalité d&apos;appel en Hz que la touche d&apos;appel de la radio émet pour ouvrir un relais : 1750, 2100, 1000 ou 1450 Hz.</translation>
    </message>
    <message>
        <source>Channel bandwidth: WIDE for 25 kHz channels, NARROW for 12.5 kHz channels.</source>
        <translation>Largeur de canal : WIDE pour les canaux de 25 kHz, NARROW pour ceux de 12,5 kHz.</translation>
    </message>
    <message>
        <source>Ticked, the channel uses two-tone signalling with the bank of Bank Select. The banks are set on the 2Tone page.</source>
        <translation>Coché, le canal utilise la signalisation deux tons avec la banque de Sélection de banque. Les banques se règlent sur la page Deux tons.</translation>
    </message>
    <message>
        <source>The two-tone bank the channel uses, 1 to 16; only banks of type GET99 or MQC are listed.</source>
        <translation>La banque deux tons du canal, 1 à 16 ; seules les banques de type GET99 ou MQC sont proposées.</translation>
    </message>
    <message>
        <source>How the radio recognises a two-tone call meant for it: OR (either of its codes) or AND (both).</source>
        <translation>Comment la radio reconnaît un appel deux tons qui lui est destiné : OU (l&apos;un de ses codes) ou ET (les deux).</translation>
    </message>
    <message>
        <source>Which two-tone call the channel sends: Individual, Group or Super Group.</source>
        <translation>L&apos;appel deux tons que le canal émet : Individuel, Groupe ou Super groupe.</translation>
    </message>
    <message>
        <source>Ticked, scanning passes over this channel.</source>
        <translation>Coché, le balayage passe ce canal.</translation>
    </message>
    <message>
        <source>Ticked, receive and transmit frequencies are swapped: the radio listens on the repeater&apos;s input.</source>
        <translation>Coché, les fréquences de réception et d&apos;émission sont inversées : la radio écoute l&apos;entrée du relais.</translation>
    </message>
    <message>
        <source>Go to the previous channel without storing this one?</source>
        <translation>Passer au canal précédent sans enregistrer celui-ci ?</translation>
    </message>
    <message>
        <source>Go to the next channel without storing this one?</source>
        <translation>Passer au canal suivant sans enregistrer celui-ci ?</translation>
    </message>
</context>
<context>
    <name>CMyListCtrl</name>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Co&amp;lonnes</translation>
    </message>
</context>
<context>
    <name>CScan</name>
    <message>
        <source>Scan Setup</source>
        <translation>Réglages du balayage</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Type de balayage</translation>
    </message>
    <message>
        <source>Scan Stop Time (Timer)</source>
        <translation>Temps d&apos;arrêt du balayage (minuterie)</translation>
    </message>
    <message>
        <source>Scan Stop Time (Busy)</source>
        <translation>Temps d&apos;arrêt du balayage (occupé)</translation>
    </message>
    <message>
        <source>CTC Scan Speed</source>
        <translation>Vitesse de balayage CTC</translation>
    </message>
    <message>
        <source>DCS Scan Speed</source>
        <translation>Vitesse de balayage DCS</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Balayage prioritaire</translation>
    </message>
    <message>
        <source>Save Scan Type</source>
        <translation>Type de balayage enregistré</translation>
    </message>
    <message>
        <source>Group Scan Step</source>
        <translation>Pas du balayage de groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>How a scan that stopped on a busy channel goes on: Timer (after Scan Stop Time (Timer)) or Busy (when the signal ends, after Scan Stop Time (Busy)).</source>
        <translation>Comment un balayage arrêté sur un canal occupé reprend : Minuterie (après le Temps d&apos;arrêt du balayage (minuterie)) ou Occupé (à la fin du signal, après le Temps d&apos;arrêt du balayage (occupé)).</translation>
    </message>
    <message>
        <source>With Scan Type Timer: how long the scan stays on a busy channel, 3 to 10 seconds.</source>
        <translation>Avec le type Minuterie : durée pendant laquelle le balayage reste sur un canal occupé, 3 à 10 secondes.</translation>
    </message>
    <message>
        <source>With Scan Type Busy: how long the scan waits after the signal ends, 1 to 10 seconds. OFF: it goes on at once.</source>
        <translation>Avec le type Occupé : durée pendant laquelle le balayage attend après la fin du signal, 1 à 10 secondes. OFF : il reprend aussitôt.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the CTCSS tone of a received signal: Fast or Slow.</source>
        <translation>Vitesse à laquelle la radio cherche la tonalité CTCSS d&apos;un signal reçu : Rapide ou Lent.</translation>
    </message>
    <message>
        <source>How fast the radio searches for the DCS code of a received signal: Fast or Slow.</source>
        <translation>Vitesse à laquelle la radio cherche le code DCS d&apos;un signal reçu : Rapide ou Lent.</translation>
    </message>
    <message>
        <source>ON: while scanning, the radio looks at the priority channel PR at regular intervals.</source>
        <translation>ON : pendant le balayage, la radio surveille à intervalles réguliers le canal prioritaire PR.</translation>
    </message>
    <message>
        <source>Which memory channels the scan visits: SKIP passes over the channels marked Skip CH, ALL visits every channel in use.</source>
        <translation>Les canaux mémoire que le balayage visite : SKIP passe les canaux marqués Ignorer au balayage, ALL visite chaque canal utilisé.</translation>
    </message>
    <message>
        <source>How many memory channels make up one scan group: 10, 20, 30, 40 or 50 channels.</source>
        <translation>Combien de canaux mémoire forment un groupe de balayage : 10, 20, 30, 40 ou 50 canaux.</translation>
    </message>
</context>
<context>
    <name>CStartup</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message>
        <source>Mode Lock (VFO/Memory or CH Disp)</source>
        <translation>Verrouillage du mode (VFO/mémoire ou affichage CH)</translation>
    </message>
    <message>
        <source>Call CH</source>
        <translation>Canal CALL</translation>
    </message>
    <message>
        <source>CH of the Memory/CH Disp Mode</source>
        <translation>Canal du mode mémoire/affichage CH</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>Verrouillage des touches</translation>
    </message>
    <message>
        <source>Squlch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>S Meter Squlch</source>
        <translation>Squelch S-mètre</translation>
    </message>
    <message>
        <source>All Reset</source>
        <translation>Réinitialisation totale</translation>
    </message>
    <message>
        <source>System Reset</source>
        <translation>Réinitialisation système</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>CH Disply</source>
        <translation>Affichage CH</translation>
    </message>
    <message>
        <source>What the radio shows when it is switched on: VFO (free tuning), Memory (the memory channels) or CH Disply (channel numbers only).</source>
        <translation>Ce que la radio affiche à la mise sous tension : VFO (accord libre), Mémoire (les canaux mémoire) ou Affichage CH (numéros de canal seuls).</translation>
    </message>
    <message>
        <source>Ticked, the start-up mode is locked: on the radio, the user cannot change between VFO and Memory or CH Disply.</source>
        <translation>Coché, le mode de démarrage est verrouillé : sur la radio, on ne peut pas passer du VFO à Mémoire ou Affichage CH.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s CALL key calls up the CALL channel.</source>
        <translation>Coché, la touche CALL de la radio rappelle le canal CALL.</translation>
    </message>
    <message>
        <source>The channel the radio starts on in Memory or CH Disply mode: CALL, P1, P2, PR or a memory channel in use (0–499).</source>
        <translation>Le canal sur lequel la radio démarre en mode Mémoire ou Affichage CH : CALL, P1, P2, PR ou un canal mémoire utilisé (0–499).</translation>
    </message>
    <message>
        <source>ON locks the radio&apos;s keys, so that a key pressed by accident changes nothing.</source>
        <translation>ON verrouille les touches de la radio, pour qu&apos;une touche pressée par mégarde ne change rien.</translation>
    </message>
    <message>
        <source>Squelch level, 0 (always open) to 15 (tightest): the loudspeaker stays silent until a signal is stronger than this.</source>
        <translation>Niveau de squelch, de 0 (toujours ouvert) à 15 (le plus fermé) : le haut-parleur reste muet tant qu&apos;un signal n&apos;est pas plus fort.</translation>
    </message>
    <message>
        <source>The signal strength on the S meter, 1 to 5, that opens the squelch when S Meter Squelch is ON(RSSI) in Function Setup.</source>
        <translation>La force du signal au S-mètre, de 1 à 5, qui ouvre le squelch quand Squelch S-mètre vaut ON(RSSI) dans Réglages des fonctions.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s All Reset is allowed: it erases every memory channel (CH0–CH499, CALL, P1, P2, PR) and returns every setting to its factory value.</source>
        <translation>Coché, la réinitialisation totale de la radio est permise : elle efface tous les canaux mémoire (CH0–CH499, CALL, P1, P2, PR) et remet chaque réglage à sa valeur d&apos;usine.</translation>
    </message>
    <message>
        <source>Ticked, the radio&apos;s System Reset is allowed: it returns the settings to their factory values and keeps the memory channels.</source>
        <translation>Coché, la réinitialisation système de la radio est permise : elle remet les réglages à leurs valeurs d&apos;usine et garde les canaux mémoire.</translation>
    </message>
</context>
<context>
    <name>CTwoTone</name>
    <message>
        <source>Tone A</source>
        <translation>Ton A</translation>
    </message>
    <message>
        <source>Tone B</source>
        <translation>Ton B</translation>
    </message>
    <message>
        <source>Tone C</source>
        <translation>Ton C</translation>
    </message>
    <message>
        <source>Tone D</source>
        <translation>Ton D</translation>
    </message>
    <message>
        <source>2Tone Bank</source>
        <translation>Banque deux tons</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bank %1 : </source>
        <translation>Banque %1 : </translation>
    </message>
    <message>
        <source>Bank%1 : </source>
        <translation>Banque%1 : </translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
    <message>
        <source>%1 Type</source>
        <translation>%1 : type</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: the bank&apos;s two-tone signalling. GET99 sends four tones (A to D) out of 32 between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 and 2468.2 Hz; NON: the bank is not used.</source>
        <translation>%1 : la signalisation deux tons de la banque. GET99 émet quatre tonalités (A à D) parmi 32 entre 517,5 et 967,5 Hz ; MQC en émet trois (A à C) parmi 80 entre 288,5 et 2468,2 Hz ; NON : la banque n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <source>%1, %2: one tone of the bank&apos;s call, in Hz. The tones of a bank differ from each other.</source>
        <translation>%1, %2 : une tonalité de l&apos;appel de la banque, en Hz. Les tonalités d&apos;une banque diffèrent entre elles.</translation>
    </message>
</context>
<context>
    <name>CUpdate</name>
    <message>
        <source>FILE : Non</source>
        <translation>FICHIER : aucun</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>FILE : %1</source>
        <translation>FICHIER : %1</translation>
    </message>
    <message>
        <source>hex Files(*.hex)</source>
        <translation>Fichiers hex(*.hex)</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Erreur de lecture du fichier.</translation>
    </message>
    <message>
        <source>Please select file.</source>
        <translation>Veuillez sélectionner un fichier.</translation>
    </message>
    <message>
        <source>The radio now holds a partly written firmware. Loading the firmware again restores it.</source>
        <translation>La radio contient maintenant un micrologiciel partiellement écrit. Charger à nouveau le micrologiciel le rétablit.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Data bytes</source>
        <translation>Octets de données</translation>
    </message>
    <message>
        <source>Address range</source>
        <translation>Plage d&apos;adresses</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Blocs envoyés</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n blocks)</source>
        <translation>
            <numerusform>%1 (%n bloc)</numerusform>
            <numerusform>%1 (%n blocs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Flash %1 into the radio?

CRC-32 %2, %n data bytes.</source>
        <translation>
            <numerusform>Charger %1 dans la radio ?

CRC-32 %2, %n octet de données.</numerusform>
            <numerusform>Charger %1 dans la radio ?

CRC-32 %2, %n octets de données.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVfo</name>
    <message>
        <source>VFO Setup</source>
        <translation>Réglages VFO</translation>
    </message>
    <message>
        <source>VFO Freq. Upper</source>
        <translation>Limite haute VFO</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>VFO Freq. Lower</source>
        <translation>Limite basse VFO</translation>
    </message>
    <message>
        <source>CH Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Tone Default</source>
        <translation>Tonalité par défaut</translation>
    </message>
    <message>
        <source>CTCSS Default</source>
        <translation>CTCSS par défaut</translation>
    </message>
    <message>
        <source>DCS Default</source>
        <translation>DCS par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The highest frequency the VFO tunes to, in whole MHz: 137 to 174, and above the lower limit.</source>
        <translation>La fréquence la plus haute que le VFO atteint, en MHz entiers : 137 à 174, et au-dessus de la limite basse.</translation>
    </message>
    <message>
        <source>The lowest frequency the VFO tunes to, in whole MHz: 136 to 173, and below the upper limit.</source>
        <translation>La fréquence la plus basse que le VFO atteint, en MHz entiers : 136 à 173, et au-dessous de la limite haute.</translation>
    </message>
    <message>
        <source>The VFO&apos;s tuning step: 5 to 50 kHz.</source>
        <translation>Le pas d&apos;accord du VFO : 5 à 50 kHz.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO sends on transmit (TONE). OFF: none. While set, the VFO row shows Def.</source>
        <translation>La tonalité CTCSS en Hz (67,0 à 250,3) que le VFO émet (TONE). OFF : aucune. Tant qu&apos;elle est réglée, la ligne du VFO affiche Def.</translation>
    </message>
    <message>
        <source>The CTCSS tone in Hz (67.0 to 250.3) that the VFO&apos;s tone squelch (TSQ) sends and listens for. OFF: none.</source>
        <translation>La tonalité CTCSS en Hz (67,0 à 250,3) que le squelch CTCSS (TSQ) du VFO émet et attend. OFF : aucune.</translation>
    </message>
    <message>
        <source>The DCS code (023 to 754) that the VFO sends and listens for. OFF: none.</source>
        <translation>Le code DCS (023 à 754) que le VFO émet et attend. OFF : aucun.</translation>
    </message>
    <message>
        <source>VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4</source>
        <translation>Réglages VFO : limite haute VFO %1 MHz et limite basse VFO %2 MHz enregistrées, au lieu de %3 et %4</translation>
    </message>
</context>
<context>
    <name>CZenorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>&amp;Comparer avec…</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importer un CSV…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xporter un CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Set &amp;COM</source>
        <translation>Régler le port &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Startup…</source>
        <translation>Dé&amp;marrage…</translation>
    </message>
    <message>
        <source>&amp;Function Setup…</source>
        <translation>Réglages des &amp;fonctions…</translation>
    </message>
    <message>
        <source>&amp;VFO Setup…</source>
        <translation>Réglages &amp;VFO…</translation>
    </message>
    <message>
        <source>Sca&amp;n Setup…</source>
        <translation>Réglages du &amp;balayage…</translation>
    </message>
    <message>
        <source>&amp;DTMF…</source>
        <translation>&amp;DTMF…</translation>
    </message>
    <message>
        <source>&amp;2Tone…</source>
        <translation>Deu&amp;x tons…</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmation</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>&amp;Lire depuis la radio</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>É&amp;crire dans la radio</translation>
    </message>
    <message>
        <source>Read &amp;Before Write</source>
        <translation>Lire &amp;avant d&apos;écrire</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>&amp;Sauvegardes…</translation>
    </message>
    <message>
        <source>&amp;FW Update</source>
        <translation>Mise à jour du &amp;micrologiciel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About TQ-7440</source>
        <translation>À &amp;propos du TQ-7440</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1: no device</source>
        <translation>%1 : aucun périphérique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>1 channel in use</source>
        <translation>1 canal utilisé</translation>
    </message>
    <message>
        <source>%1 channels in use</source>
        <translation>%1 canaux utilisés</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Refill From Radio</source>
        <translation>Recharger depuis la radio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Save Transfer &amp;Log…</source>
        <translation>Enregistrer le &amp;journal de transfert…</translation>
    </message>
    <message>
        <source>&amp;Report a Problem…</source>
        <translation>Signaler un pro&amp;blème…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Réc. MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Ém. MHz</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>TQ-7440 channels</source>
        <translation>Canaux TQ-7440</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>Aucun canal n&apos;est utilisé.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>TQ-7440 settings</source>
        <translation>Réglages du TQ-7440</translation>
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
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>SQ Type</source>
        <translation>Type de squelch</translation>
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
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>WIDE/NARROW</source>
        <translation>Large/Étroit</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Sens du décalage</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Ém. MHz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
</context>
<context>
    <name>DifferenceTableModel</name>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Edit Selected Channels…</source>
        <translation>&amp;Modifier les canaux sélectionnés…</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>&amp;Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete And S&amp;hift Up</source>
        <translation>Supprim&amp;er et remonter</translation>
    </message>
    <message>
        <source>Sort Selected By Fre&amp;quency</source>
        <translation>Trier la sélection par &amp;fréquence</translation>
    </message>
    <message>
        <source>Sort Selected By &amp;Name</source>
        <translation>Trier la sélection par &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>Coller </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>CH499 is in use and will be lost.
Insert an empty channel?</source>
        <translation>CH499 est utilisé et sera perdu.
Insérer un canal vide ?</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete And Shift Up</source>
        <translation>Supprimer et remonter</translation>
    </message>
    <message>
        <source>Sort By Frequency</source>
        <translation>Trier par fréquence</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>%1 aligned to %2 (step %3 kHz)</source>
        <translation>%1 aligné sur %2 (pas de %3 kHz)</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>Modifier %1 %2</translation>
    </message>
    <message>
        <source>Step %1 kHz, the finest whose grid holds %2</source>
        <translation>Pas de %1 kHz, le plus fin dont la grille contient %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>%1 is the data file being edited</source>
        <translation>%1 est le fichier de données en cours de modification</translation>
    </message>
    <message>
        <source>Exported 1 channel to %1</source>
        <translation>1 canal exporté vers %1</translation>
    </message>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canaux exportés vers %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter un CSV</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Fichiers CSV(*.csv)</translation>
    </message>
    <message>
        <source>CSV Export Error</source>
        <translation>Erreur d&apos;exportation CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>CSV Import Error</source>
        <translation>Erreur d&apos;importation CSV</translation>
    </message>
    <message>
        <source>Empty the channels that the file does not name?

Yes: the file&apos;s rows become the whole channel plan.
No: the other channels keep their contents.</source>
        <translation>Vider les canaux que le fichier ne nomme pas ?

Oui : les lignes du fichier deviennent tout le plan de canaux.
Non : les autres canaux gardent leur contenu.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>Fichiers PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Erreur d&apos;exportation PDF</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Do you want to save?</source>
        <translation>Voulez-vous enregistrer ?</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Enregistrer les modifications de %1</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Fichiers dat(*.dat)</translation>
    </message>
    <message>
        <source>File Save As Error</source>
        <translation>Erreur d&apos;enregistrement sous</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)</source>
        <translation>Fichiers DAT(*.dat)</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved (by another program, or another TQ-7440). Overwrite it?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture ou son dernier enregistrement (par un autre programme ou un autre TQ-7440). L&apos;écraser ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Erreur d&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>%1 is not in the form TQ-7440 writes (line %2): its values may differ from what was meant.</source>
        <translation>%1 n&apos;est pas sous la forme qu&apos;écrit TQ-7440 (ligne %2) : ses valeurs peuvent différer de celles voulues.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the recent files.</source>
        <translation>%1 n&apos;existe plus ; il a été retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>FileStatus</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB</source>
        <translation>dépasse 4 Mio</translation>
    </message>
    <message>
        <source>not a data file: 1 line</source>
        <translation>n&apos;est pas un fichier de données : 1 ligne</translation>
    </message>
    <message>
        <source>not a data file: %1 lines</source>
        <translation>n&apos;est pas un fichier de données : %1 lignes</translation>
    </message>
    <message>
        <source>line %1 has 1 value</source>
        <translation>la ligne %1 a 1 valeur</translation>
    </message>
    <message>
        <source>line %1 has %2 values</source>
        <translation>la ligne %1 a %2 valeurs</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Name or frequency</source>
        <translation>Nom ou fréquence</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune occurrence</translation>
    </message>
</context>
<context>
    <name>FirmwareFault</name>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the line does not start with &apos;:&apos;</source>
        <translation>la ligne ne commence pas par &apos;:&apos;</translation>
    </message>
    <message>
        <source>a character that is not a hexadecimal digit</source>
        <translation>un caractère qui n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>the line is longer than 255 characters</source>
        <translation>la ligne dépasse 255 caractères</translation>
    </message>
    <message>
        <source>the line&apos;s length does not match its byte count</source>
        <translation>la longueur de la ligne ne correspond pas à son nombre d&apos;octets</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>la somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>a record type other than 00 to 05</source>
        <translation>un type d&apos;enregistrement autre que 00 à 05</translation>
    </message>
    <message>
        <source>an address record that does not hold two bytes</source>
        <translation>un enregistrement d&apos;adresse qui ne contient pas deux octets</translation>
    </message>
    <message>
        <source>the first data record is not at the file&apos;s base address</source>
        <translation>le premier enregistrement de données n&apos;est pas à l&apos;adresse de base du fichier</translation>
    </message>
    <message>
        <source>a gap after the previous data record</source>
        <translation>un trou après l&apos;enregistrement de données précédent</translation>
    </message>
    <message>
        <source>the data record overlaps or comes before the previous one</source>
        <translation>l&apos;enregistrement de données chevauche le précédent ou le précède</translation>
    </message>
    <message>
        <source>the data reach past block 3039 (194,560 bytes)</source>
        <translation>les données dépassent le bloc 3039 (194 560 octets)</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>un enregistrement après l&apos;enregistrement de fin de fichier</translation>
    </message>
    <message>
        <source>no data byte differs from 0xFF</source>
        <translation>aucun octet de données ne diffère de 0xFF</translation>
    </message>
</context>
<context>
    <name>FrequencyNotes</name>
    <message>
        <source>%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.</source>
        <translation>%1 MHz est hors de la bande de %2 à %3 MHz ; le canal garde sa fréquence.</translation>
    </message>
    <message>
        <source>Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit on this channel.</source>
        <translation>Émission sur %1 MHz, hors de la bande de %2 à %3 MHz : la radio n&apos;émettra pas sur ce canal.</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>%1 %2 imported from %3; %4 %5 skipped, %6 %7.</source>
        <translation>Importé(s) : %1 %2 depuis %3 ; ignoré(s) : %4 %5, %6 %7.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canaux</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avertissements</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>skipped: %1</source>
        <translation>ignorée : %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Ouvrir un menu</translation>
    </message>
    <message>
        <source>Channel list: open the Memory CH editor</source>
        <translation>Liste des canaux : ouvrir l&apos;éditeur de canal mémoire</translation>
    </message>
    <message>
        <source>Channel list: edit the cell in place</source>
        <translation>Liste des canaux : modifier la cellule sur place</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>Channel list: select several rows</source>
        <translation>Liste des canaux : sélectionner plusieurs lignes</translation>
    </message>
    <message>
        <source>Channel list: the context menu</source>
        <translation>Liste des canaux : le menu contextuel</translation>
    </message>
    <message>
        <source>Cell editor: store, store and go to the next cell</source>
        <translation>Éditeur de cellule : valider, valider et passer à la cellule suivante</translation>
    </message>
    <message>
        <source>Cell editor, find bar: cancel, close</source>
        <translation>Éditeur de cellule, barre de recherche : annuler, fermer</translation>
    </message>
    <message>
        <source>Find bar: previous match</source>
        <translation>Barre de recherche : occurrence précédente</translation>
    </message>
    <message>
        <source>Settings tree: open the page of the current node</source>
        <translation>Arbre des réglages : ouvrir la page de l&apos;élément courant</translation>
    </message>
    <message>
        <source>Memory CH editor: store, then the previous or next channel</source>
        <translation>Éditeur de canal mémoire : enregistrer, puis canal précédent ou suivant</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language could not be stored.</source>
        <translation>La langue n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The new language applies the next time TQ-7440 starts.</source>
        <translation>La nouvelle langue s&apos;appliquera au prochain démarrage de TQ-7440.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>LinkText</name>
    <message>
        <source>Comm Error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Comm Timeout Error</source>
        <translation>Délai de communication dépassé</translation>
    </message>
    <message>
        <source>Comm Open Error</source>
        <translation>Erreur d&apos;ouverture du port</translation>
    </message>
    <message>
        <source>Comm Data Error</source>
        <translation>Erreur de données de communication</translation>
    </message>
    <message>
        <source>Start Command Error</source>
        <translation>Erreur de commande de début</translation>
    </message>
    <message>
        <source>End Command Error</source>
        <translation>Erreur de commande de fin</translation>
    </message>
    <message>
        <source>Abnormality of the expansion port</source>
        <translation>Anomalie du port d&apos;extension</translation>
    </message>
    <message>
        <source>Model types are different to Radio</source>
        <translation>Le type de modèle diffère de celui de la radio</translation>
    </message>
    <message>
        <source>Model Type Error</source>
        <translation>Erreur de type de modèle</translation>
    </message>
    <message>
        <source>It is not 6 characters</source>
        <translation>Il ne s&apos;agit pas de 6 caractères</translation>
    </message>
    <message>
        <source>EEPROM Data Writing Error</source>
        <translation>Erreur d&apos;écriture des données EEPROM</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Frequency is not appropriate
TQ-7440XE : 144MHz - 146MHz</source>
        <translation>Fréquence non appropriée
TQ-7440XE : 144MHz - 146MHz</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>Update Software OK</source>
        <translation>Mise à jour du logiciel réussie</translation>
    </message>
    <message>
        <source>The radio already holds this memory.</source>
        <translation>La radio contient déjà cette mémoire.</translation>
    </message>
</context>
<context>
    <name>MemoryCompare</name>
    <message>
        <source>File Read Error</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Dat Files(*.dat)</source>
        <translation>Fichiers dat(*.dat)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Report a Problem</source>
        <translation>Signaler un problème</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>Read %1 rows from %2 in %3 s</source>
        <translation>%1 lignes lues depuis %2 en %3 s</translation>
    </message>
    <message>
        <source>Written to %1 and verified</source>
        <translation>Écrit dans %1 et vérifié</translation>
    </message>
    <message>
        <source>The list now shows what the radio holds. Edit → Undo Refill From Radio brings back the memory that was written.</source>
        <translation>La liste affiche maintenant le contenu de la radio. Édition → Annuler « Recharger depuis la radio » rétablit la mémoire qui a été écrite.</translation>
    </message>
    <message>
        <source>The backup of the radio&apos;s memory could not be saved.</source>
        <translation>La sauvegarde de la mémoire de la radio n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Read Before Write</source>
        <translation>Lire avant d&apos;écrire</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>To Be Written</source>
        <translation>À écrire</translation>
    </message>
    <message>
        <source>Read data from radio.
Do you wish continue?</source>
        <translation>Lire les données depuis la radio.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Write data from radio.
Do you wish continue?</source>
        <translation>Écrire les données dans la radio.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Write Verification</source>
        <translation>Vérification de l&apos;écriture</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>&amp;Show Differences…</source>
        <translation>&amp;Afficher les différences…</translation>
    </message>
    <message numerus="yes">
        <source>The radio stored %n row(s) differently from what was sent.</source>
        <translation>
            <numerusform>La radio a enregistré %n ligne autrement qu&apos;elle a été envoyée.</numerusform>
            <numerusform>La radio a enregistré %n lignes autrement qu&apos;elles ont été envoyées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioPort</name>
    <message>
        <source>%1 has no device. Choose the radio&apos;s port in Set COM, or link %2 to the device.</source>
        <translation>%1 n&apos;a aucun périphérique. Choisissez le port de la radio dans « Régler le port COM », ou liez %2 au périphérique.</translation>
    </message>
    <message>
        <source>The radio answered nothing within three tries.</source>
        <translation>La radio n&apos;a rien répondu en trois essais.</translation>
    </message>
    <message>
        <source>The radio sent only broken frames within three tries.</source>
        <translation>La radio n&apos;a envoyé que des trames défectueuses en trois essais.</translation>
    </message>
    <message>
        <source>The radio answered with other rows than the one asked for within three tries.</source>
        <translation>La radio a répondu avec d&apos;autres lignes que celle demandée en trois essais.</translation>
    </message>
    <message>
        <source>Check that the radio is switched on and its programming cable seated, that %1 is the port the cable uses, and that no other program holds it.</source>
        <translation>Vérifiez que la radio est allumée et son câble de programmation bien branché, que %1 est le port qu&apos;utilise le câble et qu&apos;aucun autre programme ne l&apos;occupe.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1 : absent</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Changes that were not saved were found from %1 (%2). Restore them?</source>
        <translation>Des modifications non enregistrées datant de %1 (%2) ont été trouvées. Les restaurer ?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery copy cannot be written in %1 (%2).</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage : la copie de récupération ne peut pas être écrite dans %1 (%2).</translation>
    </message>
    <message>
        <source>A recovery copy that cannot be read was found: %1. Remove it?</source>
        <translation>Une copie de récupération illisible a été trouvée : %1. La supprimer ?</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, it belongs to another user.</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage : le dossier de récupération %1 n&apos;est pas utilisé, il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: the recovery folder %1 is not used, others may write to it.</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage : le dossier de récupération %1 n&apos;est pas utilisé, d&apos;autres peuvent y écrire.</translation>
    </message>
    <message>
        <source>Changes that were not saved were found from %1 (%2). The file has changed on disk since then, and the changes do not hold what it holds now. Restore them?</source>
        <translation>Des modifications non enregistrées datant de %1 (%2) ont été trouvées. Le fichier a été modifié sur le disque depuis, et ces modifications ne contiennent pas ce qu&apos;il contient maintenant. Les restaurer ?</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>Réglages des fonctions</translation>
    </message>
    <message>
        <source>VFO Setup</source>
        <translation>Réglages VFO</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Réglages du balayage</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2Tone</source>
        <translation>Deux tons</translation>
    </message>
</context>
<context>
    <name>ShownDifferences</name>
    <message>
        <source>no field</source>
        <translation>aucun champ</translation>
    </message>
    <message>
        <source>In-use map</source>
        <translation>Table d&apos;utilisation</translation>
    </message>
    <message>
        <source>Skip map</source>
        <translation>Table d&apos;ignorés au balayage</translation>
    </message>
    <message>
        <source>Auto-dial memory %1</source>
        <translation>Mémoire de numérotation %1</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>Message d&apos;allumage</translation>
    </message>
    <message>
        <source>2Tone bank %1</source>
        <translation>Banque deux tons %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Memory no field uses</source>
        <translation>Mémoire qu&apos;aucun champ n&apos;utilise</translation>
    </message>
</context>
<context>
    <name>TransferLog</name>
    <message>
        <source>The file holds the radio memory&apos;s bytes as they crossed the wire. Nothing is sent anywhere: attach the file to your report yourself.</source>
        <translation>Le fichier contient les octets de la mémoire de la radio tels qu&apos;ils ont transité sur la ligne. Rien n&apos;est envoyé nulle part : joignez vous-même le fichier à votre rapport.</translation>
    </message>
    <message>
        <source>Text Files(*.txt *.log)</source>
        <translation>Fichiers texte(*.txt *.log)</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>No read, write or update has run since the program started.</source>
        <translation>Aucune lecture, écriture ni mise à jour depuis le démarrage du programme.</translation>
    </message>
    <message>
        <source>Save Transfer Log</source>
        <translation>Enregistrer le journal de transfert</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>TQ-7440 User Guide</source>
        <translation>Guide d&apos;utilisation du TQ-7440</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>ERR MESSAGE</source>
        <translation>MESSAGE D&apos;ERREUR</translation>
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
        <translation>LARGE</translation>
    </message>
    <message>
        <source>NARROW</source>
        <translation>ÉTROIT</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Super Group</source>
        <translation>Super groupe</translation>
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
