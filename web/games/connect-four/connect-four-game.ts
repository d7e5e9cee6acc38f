// The running Connect Four game: the player drops a disc, ZANTO answers 320 ms later.
import { signal } from "@preact/signals";
import { after, type Cancel } from "../../shell/clock";
import type { PlayGameSound } from "../frame/game-sound";
import {
  chooseComputerColumn,
  COMPUTER_DISC,
  connectFourOutcome,
  dropDisc,
  emptyConnectBoard,
  PLAYER_DISC,
  type ConnectBoard,
} from "./connect-board";

export const COMPUTER_REPLY_MS = 320;

export type ConnectStatus = "playing" | "won" | "lost" | "draw";

export interface ConnectPlay {
  readonly board: ConnectBoard;
  readonly status: ConnectStatus;
  readonly computerTurn: boolean;
}

const STATUS_OF = { player: "won", computer: "lost", draw: "draw", playing: "playing" } as const;
const END_SOUND = { won: "win", lost: "lose", draw: "match" } as const;

export type ConnectFourGame = ReturnType<typeof createConnectFourGame>;

export function createConnectFourGame(deps: { play: PlayGameSound }) {
  const fresh = (): ConnectPlay => ({
    board: emptyConnectBoard(),
    status: "playing",
    computerTurn: false,
  });
  const play = signal(fresh());
  let pendingReply: Cancel | null = null;

  /**
   * Takes the board and tells whether the game goes on; an ending plays its sound. ZANTO's turn
   * begins only when the game goes on.
   */
  function settle(board: ConnectBoard, computerTurn: boolean): boolean {
    const status = STATUS_OF[connectFourOutcome(board)];
    play.value = { board, status, computerTurn: computerTurn && status === "playing" };
    if (status === "playing") return true;
    deps.play(END_SOUND[status]);
    return false;
  }

  function computerMove() {
    pendingReply = null;
    const board = play.peek().board;
    const drop = dropDisc(board, chooseComputerColumn(board), COMPUTER_DISC);
    if (settle(drop.board, false) && drop.placed) deps.play("drop");
  }

  function playColumn(column: number) {
    const current = play.peek();
    if (current.status !== "playing" || current.computerTurn) return;
    const drop = dropDisc(current.board, column, PLAYER_DISC);
    if (!drop.placed) return;
    if (!settle(drop.board, true)) return;
    deps.play("drop");
    pendingReply = after(COMPUTER_REPLY_MS, computerMove);
  }

  function cancelReply() {
    pendingReply?.();
    pendingReply = null;
  }

  return {
    play,
    playColumn,
    newGame: () => {
      cancelReply();
      play.value = fresh();
      deps.play("start");
    },
    dispose: cancelReply,
  };
}
