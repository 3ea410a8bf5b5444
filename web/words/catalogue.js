// Every word of the page's own, in English and in Czech: one table a language, the same keys in
// each. A text's {name} is a value put in where it stands (words.js); a count's text is a table
// of the plural forms that Intl.PluralRules names for the language (English one and other, Czech
// one, few and other), its count {count}. The program's own texts, findRoute's code and the lines
// that the page writes in the terminal as the program would are not here: they stay as they are.
// Czech is written as Czech is, with its diacritics; the program writes it without them.
export const CATALOGUE = {
  en: {
    // The page's frame, in the HTML.
    languageLabel: "Language",
    intro: "The shortest route of a chess knight on a board of 4 by 4 squares. Type the row and " +
      "the column of the knight's square and of a target square, each from 0 to 3, each " +
      "followed by Enter, or pick the squares on the board. The program then waits for a key: " +
      "type one and press Enter.",
    terminalKeys: "Tab types a Tab for the program; Esc, then Tab or Shift-Tab, leaves the " +
      "terminal.",
    restartGloss: "(start again)",
    boardHeading: "The search, step by step",
    showCode: "Show findRoute's code",
    showTerminal: "Show the terminal",
    present: "Present",
    leavePresenting: "Leave the presenting view",
    predict: "Predict each step",
    stopPredicting: "Stop predicting",
    boardLabel: "The board: the search at the step shown, with each reached square's count and a " +
      "pointer towards the square it was reached from, the square taken and its tries, the " +
      "square taken next, and at the last step the route",
    pickerForProgram: "The board's squares: pick one for the program",
    pickerForAnswer: "The board's squares: pick your answer",
    answer: "Answer",
    reveal: "Show the step without answering",
    another: "Another exercise",
    stepFirst: "First step",
    stepBack: "One step back",
    play: "Play the steps",
    pause: "Pause",
    stepForward: "One step on",
    stepLast: "Last step",
    stepKeys: "With the focus outside the terminal: \u2192 or Page Down one on, \u2190 or Page " +
      "Up one back, by what a press steps; Home and End the first and the last step; with " +
      "Shift, \u2192 and \u2190 one line of findRoute.",
    stepByLabel: "A press steps",
    stepByStep: "a step",
    stepByTry: "a try",
    stepByLine: "a line of findRoute",
    layerBack: "One layer back",
    layerForward: "One layer on",
    layerSaid: "A layer: the squares of one count.",
    paceLabel: "Pace",
    pace: "{seconds} s a step or line",
    copyLink: "Copy a link to this step",
    codeHeadingBefore: "findRoute, line by line, as ",
    codeHeadingAfter: " has it",
    lineBack: "One line back",
    lineForward: "One line on",
    variablesHeading: "What the program holds at the lit line",
    codeLabel: "findRoute's lines, with their numbers in the file",
    codeNote: "Dimmed: the calls that report each step to this page; in the console program " +
      "they are empty and do nothing.",
    queueHeading: "The queue, front first",
    triesCaption: "The tries of the square taken, slot by slot",
    triesSlot: "Slot",
    triesMove: "Move",
    triesTo: "To",
    triesOutcome: "What became of it",
    legendSummary: "What the board's marks mean",
    legend: "K the knight's square, T the target. The square taken at the step is outlined, the " +
      "square to be taken next outlined dashed. The taken square's tries start at its side, " +
      "each numbered by its slot: a solid arrow to a square reached now, a dashed line to one " +
      "reached already, a dotted stub ending in a cross for a move off the board. Inside each " +
      "reached square a small grey arrow points towards the square it was reached from. At the " +
      "last step the route is drawn in blue, its moves numbered from the knight, and any other " +
      "equally short way into the target is outlined in blue dashes. After a wrong answer in " +
      "prediction mode, each square you chose shows a tick where it was right and a cross where " +
      "it was wrong, and each square you missed a question mark in a dashed corner. A colour " +
      "for each count, deeper for more moves, -1 where the search never got:",
    heatLegendLabel: "The colours of the counts 0 to 5, lightest first",
    textsSummary: "What the program says",
    textsNote: "The program writes its Czech without diacritics.",
    textKnightX: "enter the knight's x coordinate (its row)",
    textKnightY: "enter the knight's y coordinate (its column)",
    textTargetX: "enter the target's x coordinate",
    textTargetY: "enter the target's y coordinate",
    textRoute: "go to square (x ; y). The route lines read backwards: from the square before " +
      "the target back to the knight's own square, which is always the last.",
    textRejected: "the given position lies outside the board",
    textEnd: "the page's own line: the program has ended, with exit status 0 (130 after Ctrl-C)",

    // The board's words.
    and: " and ",
    decimalPoint: ".",
    beforeTable: "The board shows the search once the program has printed its table.",
    pickKnight: "Pick the knight's square on the board, or type its x in the terminal.",
    pickTarget: "Now the target's square: pick it on the board, or type its x in the terminal.",
    pickKnightOnBoard: "Pick the knight's square on the board.",
    pickTargetOnBoard: "Now the target's square: pick it on the board.",
    rejected: "The input was rejected: no search, so the board stays empty.",
    unreadable: "The board cannot show this run: {reason}.",
    onTarget: "The knight already stands on the target, {square}: no move.",
    moves: { one: "{count} move", other: "{count} moves" },
    route: "Route in {moves}: from the knight on {knight} {between}to the target on {target}.",
    routeBetween: "to {squares}, then ",
    routeBetweenJoin: ", then to ",
    layerFirst: "count 0, the knight alone",
    layerCounts: "counts 0 to {layer}",
    layer: "Shown: {counts} (layer {layer}{of}), {reached} of {all} squares reached.",
    stopOthers: { one: "Besides the target, {others} has count {distance} too.",
      other: "Besides the target, {others} have count {distance} too." },
    stopWhy: "The search looks at the target only before it takes the next square, so it tried " +
      "all eight moves of {from} first, and every square it reached keeps its count.",
    whyOnTarget: "The knight stands on the target: the search took no square and made no move.",
    whyOnly: "No other square one move from the target had count {count}: the only shortest way " +
      "in is from {before}.",
    whyOthers: { one: "{others} has count {distance} too, one move from the target: an equally " +
      "short way in.", other: "{others} have count {distance} too, one move from the target: an " +
      "equally short way in." },
    whyThrough: "The route comes through {before} because the search took it from the queue " +
      "first, and a square keeps the count and the predecessor it was given first.",
    whyWaiting: { one: "{waiting} was still in the queue when the search stopped.",
      other: "{waiting} were still in the queue when the search stopped." },
    tryOff: "off the board",
    tryAlready: "already reached, count {count}",
    tryReached: "reached now, count {count}, queued",
    stepZero: "Step 0{of}: the knight's square {knight} has count 0 and stands alone in " +
      "the queue.",
    reachedNow: { one: "{count} square reached now", other: "{count} squares reached now" },
    reachedAlready: "{count} reached already",
    offBoard: "{count} off the board",
    stepTaken: "Step {step}{of}: {taken}, count {count}, taken from the front of the queue",
    stepTries: "{start}; {made}: {tries}.",
    eightTries: "its eight tries",
    firstTries: { one: "its first try", other: "its first {count} tries" },
    searchStops: " The target has its count, so the search stops.",
    queueKnight: "The knight's square joins the queue.",
    queueTaken: "Taken from its front: {square}.",
    queueNone: " None joined.",
    queueJoined: " Joined at its back: {squares}.",
    queueEmpty: " The search stopped with the queue empty.",
    queueLeft: " The search stopped with {squares} left in the queue.",
    glossDistance: "the count each square reached now gets: 1 more than the {before} of {square}",
    glossSlot: "the move {move}",
    lineStart: "the knight's square queued, before the first take",
    lineHolds: "the loop's condition holds: the target has no count yet, and the queue is not " +
      "empty",
    lineLoop: "the loop's condition no longer holds, and the search ends",
    linePrint: "printRoute prints the route",
    lineInWords: "In findRoute, line {line}: {words}.",
    valuesJoin: ", ",

    // The link's words.
    linkRefused: "The link was not followed: it gives the knight and the target as four whole " +
      "numbers of at most three characters each, as in #knight=0,0&target=3,0&step=5, and " +
      "nothing else. Type the numbers here instead.",
    linkPastTheEnd: "The link asks for step {asked}; this search ends at step {last}, which is " +
      "shown instead.",
    linkWhileAsked: "The link's step is not shown while a question is open: answer it, or show " +
      "the step without an answer.",
    copied: "Copied.",
    notCopied: "Not copied: copy the address from the browser's bar.",

    // The learner's turn.
    turnWaiting: "Prediction mode: the questions start once the program has printed its table.",
    turnDone: "Every step is shown: step through the search again, or start another exercise.",
    turnNothing: "Nothing to predict: the knight stands on the target.",
    askNext: "Your turn: which square does the search take next? Pick it on the board.",
    askOrder: "Your turn: the search has taken {taken}. Which squares does this take add to the " +
      "queue, and in which order? Pick them one by one, then press Answer; a second pick takes " +
      "a square back, and none picked means none.",
    askRoute: "Your turn: the target {target} has its count. Which squares does the route pass " +
      "between the knight and the target? Mark them on the board, then press Answer; none " +
      "marked means that the knight reaches the target in one move.",
    nextRight: "Right: the search takes {front}, the queue's front.",
    nextWrong: "Not so: the search takes {front}, the queue's front. {why}",
    nextBehind: "{picked} waits behind it: the queue gives its squares in the order they joined " +
      "it.",
    nextJustTaken: "{picked} is the square taken at this step: it has left the queue.",
    nextTakenBefore: "{picked} was taken at step {step} and has left the queue.",
    nextNotReached: "{picked} has no count yet: no take has reached it, so it is not in the " +
      "queue.",
    adds: "this take adds {squares} to the queue, in this order",
    addsNone: "this take adds no square to the queue",
    orderRight: "Right: {adds}.",
    orderWrongOrder: "Not so: the right squares, in another order: {adds}.",
    orderTold: "The search tries the moves of {taken} in slot order, and of these it tried " +
      "{move} (slot {slot}) to {first} first; the queue keeps the order in which they joined it.",
    orderWrong: "Not so: {adds}. {reasons}",
    orderMissed: { one: "{squares}, a move away with no count yet, was missed.",
      other: "{squares}, a move away with no count yet, were missed." },
    orderTakenItself: "{mark} is the square taken itself: its moves lead away from it.",
    orderNoMove: "{mark} is not a knight's move from {taken}.",
    orderTakenBefore: "{mark} was taken already, at step {step}, with count {count}, and keeps " +
      "it.",
    orderQueued: "{mark} was reached already, with count {count}, and waits in the queue.",
    passesNone: "the knight reaches the target in one move, passing no square",
    passes: "the route passes {squares}",
    routeRight: "Right: {passes}.",
    routeAsShort: "Not so: as short, but not the program's way: {passes}. Each square keeps the " +
      "predecessor that first reached it, in the queue's order, and the route follows those " +
      "back from the target.",
    routeWrong: "Not so: {passes}. The route follows each square's predecessor back from the " +
      "target.",
    routeEnd: "{at} is an end of the route, not a square between.",
    routeBreaks: "Your way breaks at {at}: it is not a knight's move from {from}.",
    routeBreaksAtTarget: "Your way breaks at the target: {at} is not a knight's move from " +
      "{from}.",
    revealed: "Shown without an answer, not scored: {what}.",
    revealedNext: "the search takes {square}",
    score: "Answered right: {right} of {asked}.",
    scoreReset: "Score from 0",
    ofTotal: " of {total}",
    queueCovered: { one: "The queue holds {count} square: which is its front is yours to say.",
      other: "The queue holds {count} squares: which is its front is yours to say." },
    heldBack: "Prediction mode holds back the program's route and table here, so that they give " +
      "no answer away: they show once the route is predicted or shown, or the mode is left.",
    levelLabel: "Exercises",
    levelShort: "short: 1 or 2 moves",
    levelMiddle: "middle: 3 moves",
    levelLong: "long: 4 or 5 moves",
    cellName: "{square}: {shown}",
    cellEmpty: "{square}",
    cellKnight: "K, the knight",
    cellTarget: "T, the target",
    cellCount: "count {count}",
    cellTaken: "taken",
    cellQueued: "in the queue",
  },
  cs: {
    languageLabel: "Jazyk",
    intro: "Nejkratší cesta šachového koně po šachovnici 4 × 4 polí. Napište řádek a sloupec " +
      "pole koně a cílového pole, každé číslo od 0 do 3 a za každým Enter, nebo pole vyberte " +
      "na šachovnici. Program pak čeká na klávesu: napište jednu a stiskněte Enter.",
    terminalKeys: "Tab napíše programu tabulátor; Esc a pak Tab nebo Shift-Tab terminál opustí.",
    restartGloss: "(začít znovu)",
    boardHeading: "Prohledávání do šířky, krok za krokem",
    showCode: "Ukázat kód findRoute",
    showTerminal: "Ukázat terminál",
    present: "Promítat",
    leavePresenting: "Ukončit promítání",
    predict: "Předpovídat kroky",
    stopPredicting: "Přestat předpovídat",
    boardLabel: "Šachovnice: prohledávání v ukázaném kroku, u každého dosaženého pole jeho počet " +
      "tahů a ukazatel k poli, ze kterého bylo dosaženo, vzaté pole a jeho pokusy, pole, které " +
      "se vezme jako další, a v posledním kroku cesta",
    pickerForProgram: "Pole šachovnice: vyberte jedno pro program",
    pickerForAnswer: "Pole šachovnice: vyberte svou odpověď",
    answer: "Odpovědět",
    reveal: "Ukázat krok bez odpovědi",
    another: "Další cvičení",
    stepFirst: "První krok",
    stepBack: "O krok zpět",
    play: "Přehrát kroky",
    pause: "Pozastavit",
    stepForward: "O krok dál",
    stepLast: "Poslední krok",
    stepKeys: "Když není fokus v terminálu: \u2192 nebo Page Down dál, \u2190 nebo Page Up " +
      "zpět, o to, co stisk posune; Home a End první a poslední krok; se Shiftem \u2192 a " +
      "\u2190 o řádek findRoute.",
    stepByLabel: "Stisk posune o",
    stepByStep: "krok",
    stepByTry: "pokus",
    stepByLine: "řádek findRoute",
    layerBack: "O vrstvu zpět",
    layerForward: "O vrstvu dál",
    layerSaid: "Vrstva: pole se stejným počtem tahů.",
    paceLabel: "Tempo",
    pace: "{seconds} s na krok nebo řádek",
    copyLink: "Zkopírovat odkaz na tento krok",
    codeHeadingBefore: "findRoute řádek po řádku, jak ho má ",
    codeHeadingAfter: "",
    lineBack: "O řádek zpět",
    lineForward: "O řádek dál",
    variablesHeading: "Co program drží na zvýrazněném řádku",
    codeLabel: "Řádky findRoute s jejich čísly v souboru",
    codeNote: "Ztlumená: volání, která hlásí každý krok této stránce; v konzolovém programu " +
      "jsou prázdná a nedělají nic.",
    queueHeading: "Fronta, čelo první",
    triesCaption: "Pokusy vzatého pole, slot po slotu",
    triesSlot: "Slot",
    triesMove: "Tah",
    triesTo: "Kam",
    triesOutcome: "Co se s ním stalo",
    legendSummary: "Co znamenají značky na šachovnici",
    legend: "K pole koně, T cíl. Pole vzaté v kroku je orámované, pole, které se vezme jako " +
      "další, orámované čárkovaně. Pokusy vzatého pole začínají na jeho okraji, každý očíslovaný " +
      "svým slotem: plná šipka k poli dosaženému teď, čárkovaná čára k poli dosaženému už dřív, " +
      "tečkovaný pahýl zakončený křížkem pro tah mimo šachovnici. Uvnitř každého dosaženého pole " +
      "ukazuje malá šedá šipka k poli, ze kterého bylo dosaženo. V posledním kroku je modře " +
      "nakreslená cesta s tahy očíslovanými od koně a každá jiná stejně krátká cesta do cíle je " +
      "orámovaná modrými čárkami. Po špatné odpovědi při předpovídání ukáže každé vybrané " +
      "pole fajfku, kde bylo správně, a křížek, kde ne, a každé opomenuté pole otazník v " +
      "čárkovaném rohu. Každý počet tahů má svou barvu, tím sytější, čím víc tahů, -1 " +
      "tam, kam se prohledávání nedostalo:",
    heatLegendLabel: "Barvy počtů tahů 0 až 5, od nejsvětlejší",
    textsSummary: "Co program píše",
    textsNote: "Program píše česky bez diakritiky.",
    textKnightX: "zadejte souřadnici x koně (jeho řádek)",
    textKnightY: "zadejte souřadnici y koně (jeho sloupec)",
    textTargetX: "zadejte souřadnici x cíle",
    textTargetY: "zadejte souřadnici y cíle",
    textRoute: "jdi na pole (x ; y). Řádky cesty se čtou pozpátku: od pole před cílem zpět k " +
      "poli koně, které je vždy poslední.",
    textRejected: "zadaná pozice leží mimo hrací pole",
    textEnd: "řádek stránky: program skončil s návratovým kódem 0 (130 po Ctrl-C)",

    and: " a ",
    decimalPoint: ",",
    beforeTable: "Šachovnice ukáže prohledávání, jakmile program vypíše svou tabulku.",
    pickKnight: "Vyberte pole koně na šachovnici, nebo napište jeho x do terminálu.",
    pickTarget: "Teď pole cíle: vyberte ho na šachovnici, nebo napište jeho x do terminálu.",
    pickKnightOnBoard: "Vyberte pole koně na šachovnici.",
    pickTargetOnBoard: "Teď pole cíle: vyberte ho na šachovnici.",
    rejected: "Vstup byl odmítnut: žádné prohledávání, a tak šachovnice zůstává prázdná.",
    unreadable: "Šachovnice tento běh ukázat nemůže: {reason}.",
    onTarget: "Kůň už stojí na cíli {square}: žádný tah.",
    moves: { one: "{count} tah", few: "{count} tahy", other: "{count} tahů" },
    route: "Cesta, {moves}: od koně na {knight} {between}do cíle na {target}.",
    routeBetween: "přes {squares} ",
    routeBetweenJoin: ", ",
    layerFirst: "počet tahů 0, jen kůň",
    layerCounts: "počty tahů 0 až {layer}",
    layer: "Ukázáno: {counts} (vrstva {layer}{of}), dosaženo {reached} z {all} polí.",
    stopOthers: { one: "Kromě cíle má počet tahů {distance} také {others}.",
      few: "Kromě cíle mají počet tahů {distance} také {others}.",
      other: "Kromě cíle mají počet tahů {distance} také {others}." },
    stopWhy: "Prohledávání se na cíl dívá, jen než vezme další pole, a tak nejdřív zkusilo " +
      "všech osm tahů z {from} a každé pole, kterého dosáhlo, si svůj počet tahů ponechá.",
    whyOnTarget: "Kůň stojí na cíli: prohledávání nevzalo žádné pole a neudělalo žádný tah.",
    whyOnly: "Žádné jiné pole jeden tah od cíle nemělo počet tahů {count}: jediná nejkratší " +
      "cesta do cíle vede z {before}.",
    whyOthers: { one: "Také {others} má počet tahů {distance}, jeden tah od cíle: stejně krátká " +
      "cesta do cíle.", few: "Také {others} mají počet tahů {distance}, jeden tah od cíle: " +
      "stejně krátké cesty do cíle.", other: "Také {others} mají počet tahů {distance}, jeden " +
      "tah od cíle: stejně krátké cesty do cíle." },
    whyThrough: "Cesta vede přes {before}, protože ho prohledávání vzalo z fronty dřív, a pole " +
      "si ponechá počet tahů a předchůdce, které dostalo jako první.",
    whyWaiting: { one: "{waiting} bylo ještě ve frontě, když prohledávání skončilo.",
      few: "{waiting} byla ještě ve frontě, když prohledávání skončilo.",
      other: "{waiting} byla ještě ve frontě, když prohledávání skončilo." },
    tryOff: "mimo šachovnici",
    tryAlready: "dosaženo už dřív, počet tahů {count}",
    tryReached: "dosaženo teď, počet tahů {count}, do fronty",
    stepZero: "Krok 0{of}: pole koně {knight} má počet tahů 0 a stojí ve frontě samo.",
    reachedNow: { one: "{count} pole dosaženo teď", few: "{count} pole dosažena teď",
      other: "{count} polí dosaženo teď" },
    reachedAlready: "{count} už dřív",
    offBoard: "{count} mimo šachovnici",
    stepTaken: "Krok {step}{of}: {taken}, počet tahů {count}, vzato z čela fronty",
    stepTries: "{start}; {made}: {tries}.",
    eightTries: "jeho osm pokusů",
    firstTries: { one: "jeho první pokus", few: "jeho první {count} pokusy",
      other: "jeho prvních {count} pokusů" },
    searchStops: " Cíl má svůj počet tahů, a tak prohledávání končí.",
    queueKnight: "Pole koně vstupuje do fronty.",
    queueTaken: "Vzato z čela fronty: {square}.",
    queueNone: " Nic nepřibylo.",
    queueJoined: " Na konec přibylo: {squares}.",
    queueEmpty: " Prohledávání skončilo s prázdnou frontou.",
    queueLeft: " Prohledávání skončilo a ve frontě zůstalo: {squares}.",
    glossDistance: "počet tahů, který dostane každé pole dosažené teď: o 1 víc než {before} u " +
      "{square}",
    glossSlot: "tah {move}",
    lineStart: "pole koně zařazeno do fronty, před prvním vzetím",
    lineHolds: "podmínka cyklu platí: cíl ještě nemá počet tahů a fronta není prázdná",
    lineLoop: "podmínka cyklu už neplatí a prohledávání končí",
    linePrint: "printRoute vypíše cestu",
    lineInWords: "Ve findRoute, řádek {line}: {words}.",
    valuesJoin: ", ",

    linkRefused: "Odkaz nebyl otevřen: udává koně a cíl čtyřmi celými čísly, každým nejvýš o " +
      "třech znacích, jako #knight=0,0&target=3,0&step=5, a nic jiného. Napište čísla sem.",
    linkPastTheEnd: "Odkaz žádá krok {asked}; toto prohledávání končí krokem {last}, který se " +
      "ukazuje místo něj.",
    linkWhileAsked: "Krok z odkazu se neukáže, dokud je otevřená otázka: odpovězte na ni, nebo " +
      "ukažte krok bez odpovědi.",
    copied: "Zkopírováno.",
    notCopied: "Nezkopírováno: zkopírujte adresu z řádku prohlížeče.",

    turnWaiting: "Předpovídání: otázky začnou, jakmile program vypíše svou tabulku.",
    turnDone: "Všechny kroky jsou ukázané: projděte prohledávání znovu, nebo začněte další " +
      "cvičení.",
    turnNothing: "Není co předpovídat: kůň stojí na cíli.",
    askNext: "Jste na řadě: které pole prohledávání vezme jako další? Vyberte ho na šachovnici.",
    askOrder: "Jste na řadě: prohledávání vzalo {taken}. Která pole toto vzetí přidá do fronty " +
      "a v jakém pořadí? Vybírejte je jedno po druhém a stiskněte Odpovědět; druhé vybrání pole " +
      "vezme zpět, nic nevybraného znamená žádné.",
    askRoute: "Jste na řadě: cíl {target} má svůj počet tahů. Přes která pole vede cesta mezi " +
      "koněm a cílem? Označte je na šachovnici a stiskněte Odpovědět; nic neoznačeno znamená, " +
      "že kůň dojde do cíle jedním tahem.",
    nextRight: "Správně: prohledávání vezme {front}, čelo fronty.",
    nextWrong: "Ne: prohledávání vezme {front}, čelo fronty. {why}",
    nextBehind: "{picked} čeká za ním: fronta vydává pole v pořadí, v jakém do ní vstoupila.",
    nextJustTaken: "{picked} je pole vzaté v tomto kroku: z fronty už odešlo.",
    nextTakenBefore: "{picked} bylo vzato v kroku {step} a z fronty už odešlo.",
    nextNotReached: "{picked} ještě nemá počet tahů: žádné vzetí ho nedosáhlo, a tak ve frontě " +
      "není.",
    adds: "toto vzetí přidá do fronty {squares}, v tomto pořadí",
    addsNone: "toto vzetí nepřidá do fronty žádné pole",
    orderRight: "Správně: {adds}.",
    orderWrongOrder: "Ne: správná pole, ale v jiném pořadí: {adds}.",
    orderTold: "Prohledávání zkouší tahy pole {taken} v pořadí slotů a z těchto zkusilo první " +
      "{move} (slot {slot}) na {first}; fronta drží pořadí, v jakém do ní pole vstoupila.",
    orderWrong: "Ne: {adds}. {reasons}",
    orderMissed: { one: "Chybí {squares}, jeden tah odtud a ještě bez počtu tahů.",
      few: "Chybí {squares}, jeden tah odtud a ještě bez počtu tahů.",
      other: "Chybí {squares}, jeden tah odtud a ještě bez počtu tahů." },
    orderTakenItself: "{mark} je samo vzaté pole: jeho tahy vedou pryč od něj.",
    orderNoMove: "{mark} není tah koněm z {taken}.",
    orderTakenBefore: "{mark} už bylo vzato, v kroku {step}, s počtem tahů {count}, a ten si " +
      "ponechá.",
    orderQueued: "{mark} bylo dosaženo už dřív, s počtem tahů {count}, a čeká ve frontě.",
    passesNone: "kůň dojde do cíle jedním tahem a nepřejde žádné pole",
    passes: "cesta vede přes {squares}",
    routeRight: "Správně: {passes}.",
    routeAsShort: "Ne: stejně krátká, ale není to cesta programu: {passes}. Každé pole si " +
      "ponechá předchůdce, který ho dosáhl první, v pořadí fronty, a cesta jde po nich zpět od " +
      "cíle.",
    routeWrong: "Ne: {passes}. Cesta jde od cíle zpět po předchůdcích jednotlivých polí.",
    routeEnd: "{at} je konec cesty, ne pole mezi.",
    routeBreaks: "Vaše cesta se přeruší na {at}: to není tah koněm z {from}.",
    routeBreaksAtTarget: "Vaše cesta se přeruší u cíle: {at} není tah koněm z {from}.",
    revealed: "Ukázáno bez odpovědi, nepočítá se: {what}.",
    revealedNext: "prohledávání vezme {square}",
    score: "Správně zodpovězeno: {right} z {asked}.",
    scoreReset: "Skóre od 0",
    ofTotal: " z {total}",
    queueCovered: { one: "Ve frontě je {count} pole: které je na čele, řekněte vy.",
      few: "Ve frontě jsou {count} pole: které je na čele, řekněte vy.",
      other: "Ve frontě je {count} polí: které je na čele, řekněte vy." },
    heldBack: "Při předpovídání je tu cesta a tabulka programu skrytá, aby neprozradila " +
      "odpověď: ukáže se, jakmile cestu předpovíte nebo ukážete, nebo když předpovídání ukončíte.",
    levelLabel: "Cvičení",
    levelShort: "krátká: 1 nebo 2 tahy",
    levelMiddle: "střední: 3 tahy",
    levelLong: "dlouhá: 4 nebo 5 tahů",
    cellName: "{square}: {shown}",
    cellEmpty: "{square}",
    cellKnight: "K, kůň",
    cellTarget: "T, cíl",
    cellCount: "počet tahů {count}",
    cellTaken: "vzaté",
    cellQueued: "ve frontě",
  },
};
