// The ten built-in box-pushing levels and how a level's text is read.

export interface SokobanLevel {
  id: number;
  width: number;
  height: number;
  /** One flag per cell, row-major. */
  walls: readonly boolean[];
  goals: readonly number[];
  player: number;
  boxes: readonly number[];
}

// prettier-ignore
export const SOKOBAN_LEVEL_TEXTS: readonly (readonly string[])[] = [
  ["#########", "# $   . #", "# $ #   #", "#       #", "#  #    #", "#    +  #", "#########"],
  ["#########", "#       #", "# $## $ #", "#  .  @ #", "#.  ##  #", "#       #", "#########"],
  ["#########", "#       #", "#@#   $ #", "#       #", "#  .  # #", "#  .  $ #", "#########"],
  ["#########", "#       #", "#$  # $ #", "#   #   #", "#       #", "#.  #   #", "#*  +   #", "#########"],
  ["##########", "# .    $ #", "#+ $#    #", "#        #", "#    #   #", "#*       #", "#        #", "##########"],
  ["###########", "#*   @    #", "#  .#  .  #", "#         #", "#     #   #", "#         #", "# $ # $   #", "#         #", "###########"],
  ["##########", "#@   ..$ #", "#  ##    #", "#.       #", "#$   ##  #", "#    $   #", "#        #", "##########"],
  ["##########", "#        #", "#   ##   #", "#.       #", "#$$# @.  #", "#.    $  #", "##########"],
  ["##########", "#  .   $ #", "#  #   . #", "#     $  #", "#     #  #", "#.@    $ #", "##########"],
  ["##########", "#   .  $ #", "#$ #  #  #", "#        #", "#        #", "#. #@ #$ #", "#  .     #", "##########"],
];

/** Reads one level's rows; fails with the level's id when the text cannot be a level. */
export function parseSokobanLevel(rows: readonly string[], id: number): SokobanLevel {
  const width = rows[0]?.length ?? 0;
  const walls: boolean[] = [];
  const goals: number[] = [];
  const boxes: number[] = [];
  let player = -1;
  rows.forEach((row, r) => {
    if (row.length !== width) throw new Error(`Sokoban level ${id} has unequal rows`);
    Array.from(row).forEach((ch, c) => {
      const cell = r * width + c;
      walls.push(ch === "#");
      if (ch === "." || ch === "+" || ch === "*") goals.push(cell);
      if (ch === "$" || ch === "*") boxes.push(cell);
      if (ch === "@" || ch === "+") {
        if (player >= 0) throw new Error(`Sokoban level ${id} has multiple players`);
        player = cell;
      }
    });
  });
  if (player < 0 || boxes.length === 0 || boxes.length !== goals.length) {
    throw new Error(`Sokoban level ${id} is invalid`);
  }
  return { id, width, height: rows.length, walls, goals, player, boxes };
}

export const SOKOBAN_LEVELS: readonly SokobanLevel[] = SOKOBAN_LEVEL_TEXTS.map((rows, index) =>
  parseSokobanLevel(rows, index + 1),
);
