#!/usr/bin/env bash
# Checks the translators' catalogs: each data/po/<lang>.po well-formed (msgfmt --check), every
# line translated and none fuzzy, and the catalogs what the scenes need (tools/poextract.py
# --check: no translation left in a scene file, no line a scene uses missing). Needs the
# release build (the fields that are translations come from its registration).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for po in data/po/*.po; do
  if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "$stats" >&2
    status=1
    continue
  fi
  echo "$po: $stats"
  case "$stats" in
    *untranslated* | *fuzzy* | *warning*) echo "$po: every line must be translated, none fuzzy (docs/translating.md)" >&2; status=1 ;;
  esac
done
# The template keeps gettext's placeholders in its header: only its errors count.
if ! out=$(msgfmt --check -o /dev/null data/po/umbral.pot 2>&1); then
  echo "$out" >&2
  status=1
fi
/usr/bin/python3 tools/poextract.py --check || status=1
exit $status
