#!/bin/bash
# The lighthouse's special answers, given and then damaged in the save between two runs: each panel shows empty slots
# where its stored string cannot be read, and the chain keeps one slot to answer in.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The call sign slots lie in the right column of the panel; the chain's one slot in its middle.
cat > "$work/answer.play" <<'SCRIPT'
options --scene SecondDLCLevel1
until shown PlayPanel/PlayBtn
click QuestionPanel/SubmitBtn
until shown SpecialAnswerPanel
wait 1
click at 1268 708
until shown AnswerChooseNamePanel
click text "Heron"
until hidden AnswerChooseNamePanel
expect shown text "Heron"
SCRIPT
cat > "$work/read.play" <<'SCRIPT'
options --scene SecondDLCLevel1
until shown PlayPanel/PlayBtn
click QuestionPanel/SubmitBtn
until shown SpecialAnswerPanel
wait 1
expect shown AnswerPanelDLC4(Clone)
expect hidden text "Heron"
click AnswerPanelDLC4(Clone)/NextBtn
until shown AnswerPanelDLC6(Clone)
wait 1
expect hidden text "Puffin"
expect shown text "Gannet"
click AnswerPanelDLC6(Clone)/NextBtn
until shown AnswerPanelDLC5(Clone)
wait 1
expect shown AnswerPanelDLC5(Clone)/NameFrame(Clone)
click at 1078 708
until shown AnswerChooseNamePanel
click text "Heron"
until hidden AnswerChooseNamePanel
SCRIPT

save="$work/data/GameSaveData.data"
"$game" --headless --save-dir "$work/data" --script "$work/answer.play" >/dev/null 2>&1 || { echo "the first run failed"; exit 1; }
grep -q '"SecondDlc_Answer2":"01-1-1-1"' "$save" || { echo "the first call sign was not saved"; exit 1; }

# Too short for the four rows; a field that is no number before two good ones; one character for the chain.
python3 - "$save" <<'DAMAGE'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
dlc = record["DLCTotalInfoIns"]
dlc["SecondDlc_Answer2"], dlc["SecondDlc_Answer1"], dlc["SecondDlc_Answer3"] = "01-1", "zz0003", "0"
json.dump(record, open(sys.argv[1], "w", encoding="utf-8"))
DAMAGE

if ! "$game" --headless --save-dir "$work/data" --script "$work/read.play"; then
  echo "the damaged answers were not shown as empty slots"
  exit 1
fi
grep -q '"SecondDlc_Answer3":"01"' "$save" || { echo "the chain's one slot did not take an answer"; exit 1; }
echo "damaged answers show empty slots"
