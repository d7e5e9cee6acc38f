#!/usr/bin/env bash
# The largest backup through zanto-invoke: a 200 MiB payload encrypted, then its envelope
# decrypted, each in a run of its own. Prints the wall time and the peak resident memory of each.
set -euo pipefail
bin=${1:?usage: bench-file-envelopes.sh BUILD_BIN_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
size = 209_715_200
head, tail = '{"chats":[{"title":"Grüße","text":"', '"}]}'
line = "Sie gingen \\\"leise\\\" durch den Nebelwald. "
body = (line * (size // len(line) + 1))[: size - len((head + tail).encode())]
payload = head + body + tail
assert len(payload.encode()) == size
with open(f"{work}/payload.txt", "w") as out:
    out.write(payload)
args = {"texts": [payload], "password": "Benchmark-Passwort 2026",
        "appVersion": "3.5.9", "createdAt": "2026-12-17T20:15:00.000Z"}
with open(f"{work}/encrypt.jsonl", "w") as out:
    out.write(json.dumps({"cmd": "encrypt_database_backup", "args": args}) + "\n")
PY

# One figure per run: "<seconds> <peak KiB>".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$bin/zanto-invoke" --data-dir "$work/data" \
    <"$1" >"$2"
  read -r seconds kib <"$work/time"
  echo "$seconds s, peak resident $((kib / 1024)) MiB"
}

encrypted=$(measure "$work/encrypt.jsonl" "$work/encrypted.jsonl")

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
with open(f"{work}/encrypted.jsonl") as answer:
    envelope = json.loads(answer.readline())["ok"]
args = {"texts": [envelope], "password": "Benchmark-Passwort 2026"}
with open(f"{work}/decrypt.jsonl", "w") as out:
    out.write(json.dumps({"cmd": "decrypt_database_backup", "args": args}) + "\n")
PY

decrypted=$(measure "$work/decrypt.jsonl" "$work/decrypted.jsonl")

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
with open(f"{work}/decrypted.jsonl") as answer, open(f"{work}/payload.txt") as payload:
    if json.loads(answer.readline()).get("ok") != payload.read():
        sys.exit("the decrypted backup differs from the payload")
PY

echo "encrypt_database_backup 200 MiB via zanto-invoke: $encrypted"
echo "decrypt_database_backup 200 MiB via zanto-invoke: $decrypted"
