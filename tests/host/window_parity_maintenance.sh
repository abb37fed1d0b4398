#!/usr/bin/env bash
# Maintenance in the real window as in zymsim, screen by screen: the menu,
# every dialog and list screen, text typed into the fields with the keys a
# person uses (Backspace and Left move back, Esc and F1 are stored, Del,
# Tab and Home do nothing), the drive key, a masked password, the
# "Modifying a Program" dialog with its confirmation, and "Exit to DOS";
# then the menu files, byte for byte.
set -euo pipefail
source "$(dirname "$0")/parity.sh"

zymmenu=$1
zymsim=$2
parity_setup OFF ON DATE OFF OFF OFF
bind_keys "eacute Eacute"
cat >"$work/maintenance.zym" <<'SCENARIO'
wait 0.5
shot main
# Maintenance; "Add a Group": "Gamez", Left onto the z, "s".
click 250 50
shot menu
click 300 155
shot add-group
type Gamez
key Left
type s
shot add-group-typed
key Enter
shot menu-added
# "Modify a Group", group 3: the keys that move, store or do nothing, and
# Ctrl, Shift and Alt combinations.
click 300 171
shot rename-list
click 200 188
shot rename-field
key Right
key Right
key Right
key Right
key Esc
key Backspace
key Home
key Del
key Tab
key F1
type !
key 0x01
key 0,15
key 0,45
key 0,133
type ?
shot rename-typed
key Enter
shot menu-renamed
# "Add a Program" to group 2: title, drive (x and F2 refused), directory,
# command, password.
click 300 203
shot program-group-list
click 200 172
shot title
type Café
key Enter
shot drive
type x
key F2
type d
shot directory
type TOOLS\ED
key Enter
shot command
type ed -v
key Enter
shot password
type pw
shot password-typed
key Enter
shot menu-program-added
# "Modify Program": program 2's directory, then its password (confirmed
# in capitals).
click 300 219
shot modify-group-list
click 200 172
shot modify-program-list
click 200 172
shot modify-dialog
click 230 187
shot directory-edit
key Right
key Right
type X
key Left
key Left
key Left
key Left
key Left
shot directory-edited
key Enter
shot modify-dialog-directory
click 230 235
shot confirm-panel
type PW
key Enter
shot new-password
type new
key Enter
shot modify-dialog-password
click 230 267
shot menu-modified
# "Delete a Group" 3, "Delete Program" 1 of group 2, "Return to Main".
click 300 187
shot delete-group-list
click 200 188
shot menu-group-deleted
click 300 235
shot delete-program-group-list
click 200 172
shot delete-program-list
click 200 156
shot menu-program-deleted
click 300 251
shot main-back
# "Exit to DOS": its lamp yellow for the second before the end.
click 100 50
#! timeout 1
shot leaving
wait 2
SCENARIO
parity maintenance "$c" "$work/maintenance.zym"
ends_with_exit
same_menu_files "$c" "$work/maintenance-sim"
echo "PASS"
