// Every word of the page's own, in English and in Czech: one table a language, the same keys in
// each. A text's {name} is a value put in where it stands (words.js); a count's text is a table
// of the plural forms that Intl.PluralRules names for the language (English one and other, Czech
// one, few and other), its count {count}. The program's own texts, findRoute's code and the lines
// that the page writes in the terminal as the program would are not here: they stay as they are.
// Czech is written as Czech is, with its diacritics; the program writes it without them.
// Czech typesetting: a one-letter preposition or conjunction (v, z, k, s, u, o, a, i) never
// ends a line, so a no-break space follows it in each of TABLE's texts.
function noBreakAfterOneLetterWords(table) {
  const join = (text) => text.replace(/(^|[\s(„])([vzksuoaiVZKSUOAI]) /gu, "$1$2\u00a0");
  // A word joined takes the space before the next, so a second pass joins "a v kroku" whole.
  const joined = (text) => join(join(text));
  return Object.fromEntries(Object.entries(table).map(([key, entry]) => [key,
    typeof entry === "string" ? joined(entry)
      : Object.fromEntries(Object.entries(entry).map(([form, text]) => [form, joined(text)]))]));
}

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
    description: "A chess knight's shortest route on a 4 by 4 board: the breadth-first search " +
      "of a small Czech console program, run in the page, drawn step by step on the board.",
    // What the terminal tells screen readers, and the line it shows when the program cannot
    // start: the program's Czech, glossed.
    terminalInput: "Terminal input",
    terminalTooMuch: "Too much output to announce; go through the terminal's rows yourself.",
    startFailed: "Program nelze spustit (the program cannot start): {error}",
    // The letters on the knight's square and the target's.
    letterKnight: "K",
    letterTarget: "T",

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
    // Why the board cannot show a run: what the page found in the program's output that a
    // search of the program's does not write. A line quoted is the program's, as it stands.
    unreadableNoRouteLine: "\"{line}\" is neither a route line nor an empty line",
    unreadableAfterTable: "\"{line}\" follows the table",
    unreadableNotEmpty: "\"{line}\" stands where an empty line belongs",
    unreadableNoRow: "\"{line}\" is no row of the table",
    unreadablePrompts: "the prompts are not as expected",
    unreadableAfterMessage: "something follows the message",
    unreadableNoSquares: "the input handed on holds no four squares on the board",
    unreadableZeros: { one: "the table has {count} square at 0, not one",
      other: "the table has {count} squares at 0, not one" },
    unreadableKnightNotAtZero: "the square at 0 is {zero}, but the knight was typed at {knight}",
    unreadableRouteStart: "the route starts at {square}, not at the knight's square",
    unreadableNoMove: "{from} to {to} is no knight's move",
    unreadableRouteCount: "{square} is move {step} of the route, but its count is {count}",
    unreadableLine: "\"{line}\"",
    unreadableStepsEnd: "the end of the steps",
    unreadableTryPlace: "{seen} stands where the try in slot {slot} of {taken} belongs",
    unreadableTryNoMove: "slot {slot} leads from {taken} to {to}, which is no knight's move",
    unreadableQueuedBy: "{queued} was queued by the try to {to}",
    unreadableSaidOff: "{square} is said to be off the board",
    unreadableSaidOn: "{square} is off the board, but said to be on it",
    unreadableAlready: "{square} is said to have count {already} already, but it has {has}",
    unreadableAlreadyNone: "{square} is said to have count {already} already, but it has none",
    unreadableReachedNow: "{square} is said to be reached now with count {given} from {from}",
    unreadableFirst: "the steps start with {seen}, not with the knight's square queued",
    unreadableTakenAfter: "the search took {square} after the target had its count",
    unreadableNotFront: "{square} was taken, but the queue's front is {front}",
    unreadableTakenFromEmpty: "{square} was taken, but the queue was empty",
    unreadableStop: "{seen} stands where the search's stop at the target belongs",
    unreadableAfterSteps: "{seen} follows the steps",
    unreadableFreed: "the queue freed other squares than it held",
    unreadableTableNoCount: "the steps give {square} no count, the table {table}",
    unreadableTableCount: "the steps give {square} the count {steps}, the table {table}",
    unreadableRouteFrom: "the steps reach {square} from {from}, the route from {route}",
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
    reachedAlready: { one: "{count} reached already", other: "{count} reached already" },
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
  cs: noBreakAfterOneLetterWords({
    languageLabel: "Jazyk",
    intro: "Nejkratší cesta šachového koně po šachovnici 4 × 4. Zadejte řádek a sloupec pole " +
      "koně a cílového pole, každé číslo od 0 do 3 a za každým Enter, nebo pole vyberte na " +
      "šachovnici. Program pak čeká na klávesu: stiskněte některou a potom Enter.",
    terminalKeys: "Tab pošle programu tabulátor; klávesou Esc a pak Tab nebo Shift+Tab terminál " +
      "opustíte.",
    restartGloss: "(od začátku)",
    boardHeading: "Prohledávání do šířky krok za krokem",
    showCode: "Zobrazit kód funkce findRoute",
    showTerminal: "Zobrazit terminál",
    present: "Promítat",
    leavePresenting: "Ukončit promítání",
    predict: "Předpovídat kroky",
    stopPredicting: "Přestat předpovídat",
    boardLabel: "Šachovnice: prohledávání v zobrazeném kroku; u každého dosaženého pole jeho " +
      "počet tahů a šipka k předchůdci, zpracovávané pole a jeho tahy, pole, které se z fronty " +
      "odebere jako další, a v posledním kroku cesta",
    pickerForProgram: "Pole šachovnice: vyberte jedno pro program",
    pickerForAnswer: "Pole šachovnice: vyberte svou odpověď",
    answer: "Odpovědět",
    reveal: "Zobrazit krok bez odpovědi",
    another: "Další cvičení",
    stepFirst: "První krok",
    stepBack: "O krok zpět",
    play: "Přehrát kroky",
    pause: "Pozastavit",
    stepForward: "O krok dál",
    stepLast: "Poslední krok",
    stepKeys: "Když není fokus v terminálu: \u2192 nebo Page Down dál, \u2190 nebo Page Up " +
      "zpět, a to o krok, tah nebo řádek podle volby „Stisk posune o“; Home a End na první a " +
      "poslední krok; se Shiftem \u2192 a \u2190 o řádek funkce findRoute.",
    stepByLabel: "Stisk posune o",
    stepByStep: "krok",
    stepByTry: "tah",
    stepByLine: "řádek funkce findRoute",
    layerBack: "O vrstvu zpět",
    layerForward: "O vrstvu dál",
    layerSaid: "Vrstva: pole se stejným počtem tahů.",
    paceLabel: "Tempo",
    pace: "{seconds} s na krok nebo řádek",
    copyLink: "Zkopírovat odkaz na tento krok",
    codeHeadingBefore: "Funkce findRoute řádek po řádku podle souboru ",
    codeHeadingAfter: "",
    lineBack: "O řádek zpět",
    lineForward: "O řádek dál",
    variablesHeading: "Hodnoty proměnných na zvýrazněném řádku",
    codeLabel: "Řádky funkce findRoute s čísly řádků v souboru",
    codeNote: "Ztlumeně: volání, která této stránce hlásí jednotlivé kroky; v konzolovém " +
      "programu jsou prázdná a nic nedělají.",
    queueHeading: "Fronta od začátku",
    triesCaption: "Tahy zpracovávaného pole, v pořadí",
    triesSlot: "Pořadí",
    triesMove: "Tah",
    triesTo: "Kam",
    triesOutcome: "Výsledek",
    legendSummary: "Co znamenají značky na šachovnici",
    legend: "K pole koně, C cíl. Zpracovávané pole je orámované, pole, které se z fronty " +
      "odebere jako další, orámované čárkovaně. Tahy zpracovávaného pole vycházejí z jeho " +
      "okraje a každý nese své pořadí: plná šipka vede k poli dosaženému teď, čárkovaná čára " +
      "k poli dosaženému už dříve, tečkovaný výběžek zakončený křížkem značí tah mimo " +
      "šachovnici. V každém dosaženém poli ukazuje malá šedá šipka k jeho předchůdci. " +
      "V posledním kroku je modře nakreslená cesta s tahy očíslovanými od koně a každé jiné " +
      "pole, ze kterého vede do cíle stejně krátká cesta, je orámované modře čárkovaně. Po " +
      "špatné odpovědi při předpovídání má každé vybrané pole fajfku, pokud bylo správně, nebo " +
      "křížek, pokud ne, a každé vynechané pole otazník v čárkovaném rohu. Každý počet tahů má " +
      "svou barvu, tím sytější, čím více tahů; -1 značí pole, kam se prohledávání nedostalo:",
    heatLegendLabel: "Barvy počtů tahů 0 až 5, od nejsvětlejší",
    textsSummary: "Co program píše",
    textsNote: "Program píše česky bez diakritiky.",
    textKnightX: "zadejte souřadnici x koně (jeho řádek)",
    textKnightY: "zadejte souřadnici y koně (jeho sloupec)",
    textTargetX: "zadejte souřadnici x cíle",
    textTargetY: "zadejte souřadnici y cíle",
    textRoute: "jděte na pole (x ; y). Řádky cesty se čtou pozpátku: od pole před cílem zpět " +
      "k poli koně, které je vždy poslední.",
    textRejected: "zadaná pozice leží mimo hrací pole",
    textEnd: "řádek stránky: program skončil s návratovým kódem 0 (130 po Ctrl+C)",
    description: "Nejkratší cesta šachového koně po šachovnici 4 × 4: prohledávání do šířky " +
      "malého českého konzolového programu, spuštěného přímo na stránce a zobrazeného krok za " +
      "krokem na šachovnici.",
    terminalInput: "Vstup terminálu",
    terminalTooMuch: "Výstupu je příliš mnoho na přečtení; projděte řádky terminálu sami.",
    startFailed: "Program nelze spustit: {error}",
    letterKnight: "K",
    letterTarget: "C",

    and: " a ",
    decimalPoint: ",",
    beforeTable: "Šachovnice zobrazí prohledávání, jakmile program vypíše svou tabulku.",
    pickKnight: "Vyberte pole koně na šachovnici, nebo zadejte jeho x v terminálu.",
    pickTarget: "Teď cílové pole: vyberte ho na šachovnici, nebo zadejte jeho x v terminálu.",
    pickKnightOnBoard: "Vyberte pole koně na šachovnici.",
    pickTargetOnBoard: "Teď cílové pole: vyberte ho na šachovnici.",
    rejected: "Vstup byl odmítnut: prohledávání neproběhlo, šachovnice proto zůstává prázdná.",
    unreadable: "Šachovnice tento běh zobrazit nemůže: {reason}.",
    unreadableNoRouteLine: "„{line}“ není řádek cesty ani prázdný řádek",
    unreadableAfterTable: "za tabulkou následuje „{line}“",
    unreadableNotEmpty: "„{line}“ stojí tam, kde má být prázdný řádek",
    unreadableNoRow: "„{line}“ není řádek tabulky",
    unreadablePrompts: "výzvy programu nejsou takové, jaké mají být",
    unreadableAfterMessage: "za hlášením programu ještě něco následuje",
    unreadableNoSquares: "předaný vstup neobsahuje čtyři souřadnice polí na šachovnici",
    unreadableZeros: { one: "v tabulce má počet tahů 0 {count} pole, ne právě jedno",
      few: "v tabulce mají počet tahů 0 {count} pole, ne právě jedno",
      other: "v tabulce má počet tahů 0 {count} polí, ne právě jedno" },
    unreadableKnightNotAtZero: "počet tahů 0 má v tabulce pole {zero}, ale kůň byl zadán na " +
      "{knight}",
    unreadableRouteStart: "cesta začíná na {square}, ne na poli koně",
    unreadableNoMove: "z {from} na {to} nevede tah koněm",
    unreadableRouteCount: "{square} je na cestě po {step}. tahu, ale jeho počet tahů je {count}",
    unreadableLine: "řádek „{line}“",
    unreadableStepsEnd: "konec kroků",
    unreadableTryPlace: "{seen} stojí tam, kde má být tah s pořadím {slot} z pole {taken}",
    unreadableTryNoMove: "tah s pořadím {slot} vede z {taken} na {to}, a to není tah koněm",
    unreadableQueuedBy: "{queued} bylo přidáno do fronty tahem na {to}",
    unreadableSaidOff: "{square} je označeno jako pole mimo šachovnici",
    unreadableSaidOn: "{square} leží mimo šachovnici, ale je označeno jako pole na ní",
    unreadableAlready: "{square} má mít už počet tahů {already}, ale má {has}",
    unreadableAlreadyNone: "{square} má mít už počet tahů {already}, ale žádný nemá",
    unreadableReachedNow: "{square} má být dosaženo teď s počtem tahů {given} z {from}",
    unreadableFirst: "na začátku kroků stojí {seen}, ne přidání pole koně do fronty",
    unreadableTakenAfter: "prohledávání odebralo z fronty {square}, když už cíl měl počet tahů",
    unreadableNotFront: "z fronty bylo odebráno {square}, ale na jejím začátku je {front}",
    unreadableTakenFromEmpty: "z fronty bylo odebráno {square}, ale fronta byla prázdná",
    unreadableStop: "{seen} stojí tam, kde má být zastavení prohledávání u cíle",
    unreadableAfterSteps: "za kroky následuje {seen}",
    unreadableFreed: "fronta uvolnila jiná pole, než obsahovala",
    unreadableTableNoCount: "podle kroků nemá {square} žádný počet tahů, podle tabulky {table}",
    unreadableTableCount: "podle kroků má {square} počet tahů {steps}, podle tabulky {table}",
    unreadableRouteFrom: "podle kroků je {square} dosaženo z {from}, podle cesty z {route}",
    onTarget: "Kůň už stojí na cílovém poli {square}: žádný tah není potřeba.",
    moves: { one: "{count} tah", few: "{count} tahy", other: "{count} tahů" },
    route: "Cesta má {moves}: z pole koně {knight} {between}do cíle {target}.",
    routeBetween: "přes {squares} ",
    routeBetweenJoin: ", ",
    layerFirst: "počet tahů 0, jen kůň",
    layerCounts: "počty tahů 0 až {layer}",
    layer: "Zobrazeno: {counts} (vrstva {layer}{of}), dosaženo {reached} z {all} polí.",
    stopOthers: { one: "Kromě cíle má počet tahů {distance} také {others}.",
      few: "Kromě cíle mají počet tahů {distance} také {others}.",
      other: "Kromě cíle mají počet tahů {distance} také {others}." },
    stopWhy: "Cíl prohledávání kontroluje jen před odebráním dalšího pole, proto vyzkoušelo " +
      "všech osm tahů z {from} a každé dosažené pole si svůj počet tahů ponechá.",
    whyOnTarget: "Kůň stojí na cíli: prohledávání neodebralo z fronty žádné pole a neudělalo " +
      "žádný tah.",
    whyOnly: "Žádné jiné pole jeden tah od cíle nemělo počet tahů {count}: jediná nejkratší " +
      "cesta do cíle vede z {before}.",
    whyOthers: { one: "Také {others} má počet tahů {distance} a je jeden tah od cíle: i tudy " +
      "vede stejně krátká cesta.", few: "Také {others} mají počet tahů {distance} a jsou jeden " +
      "tah od cíle: i tudy vedou stejně krátké cesty.", other: "Také {others} mají počet tahů " +
      "{distance} a jsou jeden tah od cíle: i tudy vedou stejně krátké cesty." },
    whyThrough: "Cesta vede přes {before}, protože ho prohledávání odebralo z fronty jako " +
      "první, a pole si ponechá počet tahů i předchůdce, které dostalo nejdříve.",
    whyWaiting: { one: "{waiting} bylo ještě ve frontě, když prohledávání skončilo.",
      few: "{waiting} byla ještě ve frontě, když prohledávání skončilo.",
      other: "{waiting} byla ještě ve frontě, když prohledávání skončilo." },
    tryOff: "mimo šachovnici",
    tryAlready: "dosaženo už dříve, počet tahů {count}",
    tryReached: "dosaženo teď, počet tahů {count}, do fronty",
    stepZero: "Krok 0{of}: pole koně {knight} má počet tahů 0 a je ve frontě samo.",
    reachedNow: { one: "{count} na nově dosažené pole", few: "{count} na nově dosažená pole",
      other: "{count} na nově dosažená pole" },
    reachedAlready: { one: "{count} na pole dosažené už dříve",
      few: "{count} na pole dosažená už dříve", other: "{count} na pole dosažená už dříve" },
    offBoard: "{count} mimo šachovnici",
    stepTaken: "Krok {step}{of}: ze začátku fronty odebráno pole {taken} s počtem tahů {count}",
    stepTries: "{start}; {made}: {tries}.",
    eightTries: "jeho osm tahů",
    firstTries: { one: "jeho první tah", few: "jeho první {count} tahy",
      other: "jeho prvních {count} tahů" },
    searchStops: " Cíl už má počet tahů, proto prohledávání končí.",
    queueKnight: "Do fronty přidáno pole koně.",
    queueTaken: "Ze začátku fronty odebráno: {square}.",
    queueNone: " Do fronty se nic nepřidalo.",
    queueJoined: " Na konec fronty přidáno: {squares}.",
    queueEmpty: " Prohledávání skončilo s prázdnou frontou.",
    queueLeft: " Prohledávání skončilo a ve frontě zůstalo: {squares}.",
    glossDistance: "počet tahů, který dostane každé teď dosažené pole: o 1 více než {before} " +
      "u {square}",
    glossSlot: "tah {move}",
    lineStart: "pole koně přidáno do fronty, před prvním odebráním",
    lineHolds: "podmínka cyklu platí: cíl ještě nemá počet tahů a fronta není prázdná",
    lineLoop: "podmínka cyklu už neplatí a prohledávání končí",
    linePrint: "funkce printRoute vypíše cestu",
    lineInWords: "Ve funkci findRoute, řádek {line}: {words}.",
    valuesJoin: ", ",

    linkRefused: "Odkaz nebyl otevřen: pole koně a cíle má určit čtyřmi celými čísly, každým " +
      "nejvýše o třech znacích, například #knight=0,0&target=3,0&step=5, a ničím jiným. " +
      "Zadejte čísla v terminálu.",
    linkPastTheEnd: "Odkaz žádá krok {asked}, ale toto prohledávání končí krokem {last}: " +
      "zobrazen je ten.",
    linkWhileAsked: "Krok z odkazu se nezobrazí, dokud je otevřená otázka: odpovězte na ni, " +
      "nebo zobrazte krok bez odpovědi.",
    copied: "Zkopírováno.",
    notCopied: "Nezkopírováno: zkopírujte adresu z adresního řádku prohlížeče.",

    turnWaiting: "Předpovídání: otázky začnou, jakmile program vypíše svou tabulku.",
    turnDone: "Všechny kroky jsou zobrazené: projděte prohledávání znovu, nebo začněte další " +
      "cvičení.",
    turnNothing: "Není co předpovídat: kůň stojí na cíli.",
    askNext: "Jste na řadě: které pole prohledávání odebere z fronty jako další? Vyberte ho " +
      "na šachovnici.",
    askOrder: "Jste na řadě: prohledávání odebralo z fronty pole {taken}. Která pole při jeho " +
      "zpracování přidá do fronty a v jakém pořadí? Vybírejte je postupně a stiskněte " +
      "Odpovědět; druhým výběrem pole výběr zrušíte. Když nevyberete žádné, znamená to, že " +
      "do fronty nepřidá nic.",
    askRoute: "Jste na řadě: cíl {target} už má počet tahů. Přes která pole vede cesta mezi " +
      "koněm a cílem? Označte je na šachovnici a stiskněte Odpovědět; když neoznačíte žádné, " +
      "znamená to, že kůň dojde do cíle jedním tahem.",
    nextRight: "Správně: prohledávání odebere {front}, pole na začátku fronty.",
    nextWrong: "Ne, prohledávání odebere {front}, pole na začátku fronty. {why}",
    nextBehind: "{picked} čeká za ním: fronta vydává pole v pořadí, v jakém do ní byla přidána.",
    nextJustTaken: "{picked} je pole zpracovávané v tomto kroku: z fronty už bylo odebráno.",
    nextTakenBefore: "{picked} bylo z fronty odebráno už v kroku {step}.",
    nextNotReached: "{picked} ještě nemá počet tahů: žádný tah ho zatím nedosáhl, proto ve " +
      "frontě není.",
    adds: "do fronty se přidá {squares}, v tomto pořadí",
    addsNone: "do fronty se nepřidá žádné pole",
    orderRight: "Správně: {adds}.",
    orderWrongOrder: "Ne, pole jsou správná, ale pořadí ne: {adds}.",
    orderTold: "Prohledávání zkouší tahy z pole {taken} postupně podle jejich pořadí a z těch, " +
      "které přidávají, zkusilo jako první tah {move} (pořadí {slot}) na {first}; fronta " +
      "zachovává pořadí, v jakém do ní pole přibyla.",
    orderWrong: "Ne, {adds}. {reasons}",
    orderMissed: { one: "Chybí {squares}: leží jeden tah od zpracovávaného pole a ještě nemá " +
      "počet tahů.", few: "Chybí {squares}: leží jeden tah od zpracovávaného pole a ještě " +
      "nemají počet tahů.", other: "Chybí {squares}: leží jeden tah od zpracovávaného pole a " +
      "ještě nemají počet tahů." },
    orderTakenItself: "{mark} je samo zpracovávané pole: jeho tahy z něj vedou pryč.",
    orderNoMove: "Z {taken} na {mark} nevede tah koněm.",
    orderTakenBefore: "{mark} už bylo z fronty odebráno v kroku {step} a ponechá si počet tahů " +
      "{count}.",
    orderQueued: "{mark} už bylo dosaženo dříve, má počet tahů {count} a čeká ve frontě.",
    passesNone: "kůň dojde do cíle jedním tahem, cesta nevede přes žádné pole",
    passes: "cesta vede přes {squares}",
    routeRight: "Správně: {passes}.",
    routeAsShort: "Ne, tato cesta je stejně krátká, ale program našel jinou: {passes}. Každé " +
      "pole si ponechá předchůdce, který ho dosáhl jako první v pořadí fronty, a cesta vede po " +
      "předchůdcích zpět od cíle.",
    routeWrong: "Ne, {passes}. Cesta vede od cíle zpět po předchůdcích jednotlivých polí.",
    routeEnd: "{at} je krajní pole cesty, ne pole mezi koněm a cílem.",
    routeBreaks: "Vaše cesta se přerušuje u {at}: z {from} na ně nevede tah koněm.",
    routeBreaksAtTarget: "Vaše cesta se přerušuje u cíle: z {from} na {at} nevede tah koněm.",
    revealed: "Zobrazeno bez odpovědi, nepočítá se: {what}.",
    revealedNext: "prohledávání odebere {square}",
    score: "Správné odpovědi: {right} z {asked}.",
    scoreReset: "Vynulovat skóre",
    ofTotal: " z {total}",
    queueCovered: { one: "Ve frontě je {count} pole: které je na začátku, řekněte vy.",
      few: "Ve frontě jsou {count} pole: které je na začátku, řekněte vy.",
      other: "Ve frontě je {count} polí: které je na začátku, řekněte vy." },
    heldBack: "Při předpovídání je tu cesta a tabulka programu skrytá, aby neprozradila " +
      "odpověď: zobrazí se, jakmile cestu předpovíte nebo zobrazíte, nebo když předpovídání " +
      "ukončíte.",
    levelLabel: "Cvičení",
    levelShort: "krátká: 1 nebo 2 tahy",
    levelMiddle: "střední: 3 tahy",
    levelLong: "dlouhá: 4 nebo 5 tahů",
    cellName: "{square}: {shown}",
    cellEmpty: "{square}",
    cellKnight: "K, kůň",
    cellTarget: "C, cíl",
    cellCount: "počet tahů {count}",
    cellTaken: "zpracovávané",
    cellQueued: "ve frontě",
  }),
};
