// The program's own texts, byte for byte, as the page reads them back and as it waits on them.

// The four prompts, in the order the program writes them, each without a line end.
export const PROMPTS = ["Zadej x souradnici kone: ", "Zadej y souradnici kone: ",
  "Zadej x souradnici cile: ", "Zadej y souradnici cile: "];
// The prompts after which the program reads a square's x: a square picked on the board is typed
// there, its x and its y.
export const SQUARE_PROMPTS = [PROMPTS[0], PROMPTS[2]];
// A square off the board: the line end that ends the last prompt's line, then the message.
export const REJECTION = "\nZadana pozice lezi mimo hraci pole\n";
export const ROUTE_LINE = /^Jdi na pole: \(([0-3]) ; ([0-3])\)$/;
// Each count of the table, right-aligned in its field.
export const FIELD = /^ *(-1|[0-5])$/;
export const FIELD_WIDTH = 4;
export const UNVISITED = -1;
