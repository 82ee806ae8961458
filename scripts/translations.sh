#!/usr/bin/env bash
# The text table and the fonts' character sets come from the translators' sheet,
# assets/translations/CSV_Translations.tsv, through `runner import-translations`.
#
#   scripts/translations.sh RUNNER           refresh the generated files from the sheet
#   scripts/translations.sh --check RUNNER   fail when a committed file differs from what the
#                                            sheet gives (CI runs this)
#
# The importer writes next to the sheet, so it runs on a copy in a temporary folder and the
# outputs are then compared with, or copied to, their places in the tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [[ "${1:-}" == "--check" ]]; then check=1; shift; fi
runner="${1:?usage: scripts/translations.sh [--check] RUNNER}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/assets/translations/CSV_Translations.tsv" "$work/"
if ! out="$("$runner" import-translations "$work" 2>&1)"; then
  echo "$out" >&2
  exit 1
fi

status=0
place() {  # place FILE TARGET
  if (( check )); then
    if ! cmp -s "$work/$1" "$2"; then
      echo "translations: ${2#"$root/"} differs from what the sheet gives; run scripts/translations.sh build/check/runner" >&2
      diff -u "$2" "$work/$1" | head -20 >&2 || true
      status=1
    fi
  else
    cp "$work/$1" "$2"
  fi
}
place GeneratedLanguageDictionary.cpp "$root/src/localisation/generated/GeneratedLanguageDictionary.cpp"
for set in ChineseSimplified ChineseTraditional Japanese Korean Russian EnglishAndCatchAll; do
  place "_GeneratedCharacterSet$set.txt" "$root/assets/translations/_GeneratedCharacterSet$set.txt"
done
(( check )) && (( status == 0 )) && echo "translations: the generated files match the sheet"
exit $status
