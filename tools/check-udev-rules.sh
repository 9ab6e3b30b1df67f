#!/usr/bin/env bash
# Checks the syntax of udev rule files: `udevadm verify` where the installed udev has it (systemd
# 253 and later), else our own check of what such a file may hold: comma-separated KEY{ATTR}
# OP "VALUE" pairs, keys that udev knows, operators that suit them, and GOTOs whose LABEL exists.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 FILE.rules..." >&2; exit 2; }

if udevadm verify --help >/dev/null 2>&1; then
  exec udevadm verify "$@"
fi

match_only=" ACTION DEVPATH KERNEL KERNELS SUBSYSTEM SUBSYSTEMS DRIVER DRIVERS ATTRS TAGS TEST RESULT CONST "
assign_only=" OWNER GROUP MODE RUN LABEL GOTO IMPORT OPTIONS SECLABEL "
both=" NAME SYMLINK ATTR SYSCTL ENV TAG PROGRAM "
needs_attr=" ATTR ATTRS SYSCTL ENV CONST SECLABEL "

status=0
for file in "$@"; do
  fail() { echo "$file:$1: $2" >&2; status=1; }
  labels=() gotos=() lines=() numbers=()
  rule="" n=0 start=0
  # Join continued lines; drop comments and blank lines.
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    [ -z "$rule" ] && start=$n
    if [[ $line == *\\ ]]; then
      rule+="${line%\\} "
      continue
    fi
    rule+="$line"
    if [[ ! $rule =~ ^[[:space:]]*(#|$) ]]; then
      lines+=("$rule")
      numbers+=("$start")
    fi
    rule=""
  done <"$file"
  [ -z "$rule" ] || fail "$start" "continuation at the end of the file"

  pair='^[[:space:]]*([A-Z_]+)(\{([^}]+)\})?[[:space:]]*(==|!=|\+=|-=|:=|=)[[:space:]]*"([^"]*)"[[:space:]]*(,|$)'
  for i in "${!lines[@]}"; do
    rest=${lines[$i]} at=${numbers[$i]} keys=0
    while [[ -n ${rest//[[:space:]]/} ]]; do
      if [[ ! $rest =~ $pair ]]; then
        fail "$at" "cannot read (pairs are KEY{ATTR}OP\"VALUE\", separated by commas): $rest"
        keys=-1
        break
      fi
      key=${BASH_REMATCH[1]} attr=${BASH_REMATCH[3]} op=${BASH_REMATCH[4]} value=${BASH_REMATCH[5]}
      rest=${rest:${#BASH_REMATCH[0]}}
      keys=$((keys + 1))
      if [[ $match_only != *" $key "* && $assign_only != *" $key "* && $both != *" $key "* ]]; then
        fail "$at" "unknown key $key"
      elif [[ $op == "==" || $op == "!=" ]] && [[ $assign_only == *" $key "* ]]; then
        fail "$at" "$key cannot be matched"
      elif [[ $op != "==" && $op != "!=" ]] && [[ $match_only == *" $key "* ]]; then
        fail "$at" "$key cannot be assigned"
      fi
      if [[ $needs_attr == *" $key "* && -z $attr ]]; then
        fail "$at" "$key needs {NAME}"
      fi
      [ "$key" = LABEL ] && labels+=("$value")
      [ "$key" = GOTO ] && gotos+=("$at:$value")
    done
    [ "$keys" -ne 0 ] || fail "$at" "empty rule"
  done
  for g in ${gotos[@]+"${gotos[@]}"}; do
    label=${g#*:}
    [[ " ${labels[*]-} " == *" $label "* ]] || fail "${g%%:*}" "GOTO $label has no LABEL"
  done
done
exit $status
