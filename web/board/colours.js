// The board's colours. A colour for each count, lighter for fewer moves, deeper for more; light
// enough all of them that every line and mark drawn on them (black, #333 or the route's blue)
// stands out at least 3 to 1.
export const HEAT = ["#fff4cc", "#fde3a1", "#fbd07a", "#f7b860", "#f4a24f", "#ef8a45"];
export const ROUTE = "#1f3f8f";
export const UNREACHED = "#ffffff";
