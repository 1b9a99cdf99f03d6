# The user's data folder and the terminal front end, checked end to end (included by
# app/CMakeLists.txt, whose fresh_device_test, PREPARE and PLAY_FAILS these use).

# One running game per data folder: while a returning player plays, a second start on the same
# folder says so in one line on stderr, exits 2 and never boots (nothing on stdout, no save);
# prepared_save, even told to replace the save, says the same and leaves the save alone.
set(USER_FILE "$d/home/.local/share/fennigo/persistent/SaveData/0.save")
fresh_device_test(fennigo_one_game_per_data_folder "${PREPARE} && saved=$(cksum < ${USER_FILE}) && mkfifo $d/in && \
{ FENNIGO play < $d/in > $d/first.log 2>&1 & } ; first=$!; exec 3> $d/in; \
i=0; while ! grep -q '^> ' $d/first.log 2>/dev/null && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done; \
FENNIGO run ${SCRIPTS}/room-free.txt > $d/second.out 2> $d/second.err; second=$?; \
${PREPARE} --replace --points 99 > $d/prepare.out 2> $d/prepare.err; prepare=$?; \
echo quit >&3; exec 3>&-; wait $first; a=$?; cat $d/second.err $d/prepare.err; \
echo \"second start: exit $second, $(wc -l < $d/second.out) lines out, $(wc -l < $d/second.err) lines err; \
prepared_save: exit $prepare, $(wc -l < $d/prepare.err) lines err; first: exit $a\"; \
[ $second = 2 ] && [ ! -s $d/second.out ] && [ $(wc -l < $d/second.err) = 1 ] && \
grep -q 'is in use by another running game' $d/second.err && [ $a = 0 ] && \
[ $prepare = 2 ] && [ ! -s $d/prepare.out ] && [ $(wc -l < $d/prepare.err) = 1 ] && \
grep -q 'is in use by another running game' $d/prepare.err && [ \"$(cksum < ${USER_FILE})\" = \"$saved\" ]")
set_tests_properties(fennigo_one_game_per_data_folder PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")

# A save folder that cannot be written (a file where "persistent/SaveData" should be): the player is
# told once, and plays on.
fresh_device_test(fennigo_run_save_folder_blocked "mkdir -p $d/home/.local/share/fennigo/persistent && \
: > $d/home/.local/share/fennigo/persistent/SaveData && FENNIGO run ${SCRIPTS}/save-folder-blocked.txt")
set_tests_properties(fennigo_run_save_folder_blocked PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")

# No folder to keep the game in: neither HOME nor XDG_DATA_HOME, a file where the data folder or its
# persistent folder should be. `run` and `play` say so in one line and exit 2 without booting, and
# nothing goes to the temporary folder. A relative XDG_DATA_HOME is ignored: the folder is HOME's,
# never one under the current folder. A name too long for the system is named as such.
add_test(NAME fennigo_no_data_folder
         COMMAND sh -c "d=$(mktemp -d); f=$<TARGET_FILE:fennigo>; s=${SCRIPTS}/room-free.txt; bad=0; \
check() { rc=$?; cat $d/err; if [ $rc != 2 ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || ! grep -q \"$1\" $d/err; then echo \"FAILED: $1 (exit $rc)\"; bad=1; fi; }; \
env -u HOME XDG_DATA_HOME= TMPDIR=$d $f run $s > $d/out 2> $d/err; check 'neither HOME nor XDG_DATA_HOME'; \
env -u HOME XDG_DATA_HOME= TMPDIR=$d $f play < /dev/null > $d/out 2> $d/err; check 'neither HOME nor XDG_DATA_HOME'; \
mkdir -p $d/h1/.local/share && : > $d/h1/.local/share/fennigo; \
HOME=$d/h1 XDG_DATA_HOME= TMPDIR=$d $f run $s > $d/out 2> $d/err; check 'cannot use the data folder'; \
mkdir -p $d/h2/fennigo && : > $d/h2/fennigo/persistent; \
HOME=$d/none XDG_DATA_HOME=$d/h2 TMPDIR=$d $f play < /dev/null > $d/out 2> $d/err; check 'persistent'; \
mkdir -p $d/h3/.local/share $d/here && : > $d/h3/.local/share/fennigo; \
(cd $d/here && HOME=$d/h3 XDG_DATA_HOME=relative TMPDIR=$d $f run $s) > $d/out 2> $d/err; check \"data folder $d/h3/.local/share/fennigo\"; \
if [ -e $d/here/relative ]; then echo 'FAILED: a data folder under the current folder'; bad=1; fi; \
long=$d/$(printf '%0300d' 0); HOME=$long XDG_DATA_HOME= TMPDIR=$d $f run $s > $d/out 2> $d/err; check 'File name too long'; \
if [ -e $d/fennigo ]; then echo 'FAILED: a data folder in the temporary folder'; bad=1; fi; rm -rf $d; exit $bad")
set_tests_properties(fennigo_no_data_folder PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error|filesystem error")

# prepared_save leaves a player's save alone unless told to replace it (--replace): it says so in
# one line, exits 2 and the save is as it was; told, it writes the new one.
add_test(NAME prepared_save_replaces_a_save_only_when_told
         COMMAND sh -c "d=$(mktemp -d); bad=0; \
${PREPARE} --points 10 || bad=1; saved=$(cksum < ${USER_FILE}); \
${PREPARE} --points 20 > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != 2 ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || ! grep -q 'already in .*(--replace replaces it)' $d/err || \
[ \"$(cksum < ${USER_FILE})\" != \"$saved\" ]; then echo \"FAILED: without --replace (exit $rc)\"; bad=1; fi; \
${PREPARE} --points 20 --replace || bad=1; \
if [ \"$(cksum < ${USER_FILE})\" = \"$saved\" ]; then echo 'FAILED: --replace kept the old save'; bad=1; fi; \
rm -rf $d; exit $bad")
set_tests_properties(prepared_save_replaces_a_save_only_when_told PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")

# Every usage error is one line on stderr that names what is wrong, and exit code 2.
add_test(NAME fennigo_usage_error_lines
         COMMAND sh -c "d=$(mktemp -d); f=$<TARGET_FILE:fennigo>; bad=0; \
check() { want=$1; shift; HOME=$d XDG_DATA_HOME= $f \"$@\" > $d/out 2> $d/err < /dev/null; rc=$?; cat $d/err; \
if [ $rc != 2 ] || [ $(wc -l < $d/err) != 1 ] || ! grep -q -- \"$want\" $d/err; then echo \"FAILED: fennigo $* (exit $rc)\"; bad=1; fi; }; \
check \"'extra'\" play extra; check \"'extra'\" demo extra; check \"'bogus'\" bogus; check \"'bogus'\" --help bogus; \
check 'no command' ; check 'run needs a script' run; check '--settings needs a file' --settings; \
check \"settings file '$d' cannot be read: it is a folder, not a file\" --settings $d play; \
echo '{ not json' > $d/bad.json; check 'cannot be read: not JSON (a mistake at byte 4)' --settings $d/bad.json play; \
rm -rf $d; exit $bad")
# (the library's own texts never reach the player)
set_tests_properties(fennigo_usage_error_lines PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error|json.exception|basic_filebuf")

# `play` as a player finds their way: the room's icon buttons listed by their window's words
# ("Play" for Communication, pressed by that name), the title's tap area by its number, and the touch mode's
# drag surface with the drag it wants, played by its number (`drag 6 160 0 2 60`) to the reward.
fresh_device_test(fennigo_play_room_touch "${PREPARE} && FENNIGO play < ${SCRIPTS}/play-room-touch.txt")
set_tests_properties(fennigo_play_room_touch PROPERTIES
    PASS_REGULAR_EXPRESSION "  1\\) Input Button  TitleController/[^\n]*\n.*  2\\) Play  UIMainMenu\\(Clone\\)/ParentGroup/Communication\n.*  6\\) Stroke  [^\n]*/CameraRotate  -- drag it: drag 6 160 0 2 60 [^\n]*\n.*> \nfennigo exited with 0\n$"
    FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")

# Nothing the player earned is lost on the way out: a meal bought in the food shop (550 points
# left, the meal x1) is saved when the player leaves the shop, and every way out of the game
# before that writes it, once: the end of a `run`'s scripts, `quit` and the end of `play`'s
# input (exit 0), Ctrl-C, SIGTERM and a hang-up (the exit status of the signal, 128 + its
# number). The next start (shop-buy-meal-kept.txt) finds the meal and the points.
set(BUY_MEAL "${PREPARE} --shops --points 650")
foreach(way run quit eof)
    if(way STREQUAL "run")
        set(leave "FENNIGO run ${SCRIPTS}/shop-buy-meal.txt")
    elseif(way STREQUAL "quit")
        set(leave "{ cat ${SCRIPTS}/shop-buy-meal.txt; echo quit; } | FENNIGO play > $d/play.log")
    else()
        set(leave "FENNIGO play < ${SCRIPTS}/shop-buy-meal.txt > $d/play.log")
    endif()
    fresh_device_test(fennigo_way_out_${way}_keeps_purchase
                      "${BUY_MEAL} && ${leave} && FENNIGO run ${SCRIPTS}/shop-buy-meal-kept.txt")
    set_tests_properties(fennigo_way_out_${way}_keeps_purchase PROPERTIES FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")
endforeach()
# The signal comes while `play` waits for the next line, the purchase on the screen (the points
# left, "Points 550"). A background job of a script starts with SIGINT ignored, so
# `env --default-signal` gives it back, as a
# terminal's Ctrl-C finds it. A game started with the hang-up ignored (nohup) keeps it ignored:
# the hang-up changes nothing, and the end of the input ends the game (exit 0).
foreach(signal INT:130:default TERM:143:default HUP:129:default HUP:0:ignore)
    string(REPLACE ":" ";" signal "${signal}")
    list(GET signal 0 name)
    list(GET signal 1 status)
    list(GET signal 2 handling)
    string(REPLACE "FENNIGO" "env --${handling}-signal=${name} FENNIGO" play "FENNIGO play")
    set(test fennigo_way_out_sig${name}_keeps_purchase)
    set(close "")
    if(handling STREQUAL "ignore")
        set(test fennigo_sig${name}_ignored_at_start_stays_ignored)
        set(close "exec 3>&-;")
    endif()
    fresh_device_test(${test} "${BUY_MEAL} && mkfifo $d/in && \
{ ${play} < $d/in > $d/play.log 2>&1 & } ; game=$!; exec 3> $d/in; cat ${SCRIPTS}/shop-buy-meal.txt >&3; \
i=0; while ! grep -q '^  text   Points 550$' $d/play.log && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done; \
kill -${name} $game; ${close} wait $game; rc=$?; exec 3>&-; grep '^> ! ' $d/play.log; echo \"play ended with $rc\"; \
[ $rc = ${status} ] && FENNIGO run ${SCRIPTS}/shop-buy-meal-kept.txt")
    set_tests_properties(${test} PROPERTIES FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")
endforeach()

# `demo` keeps its device in a folder of its own in the temporary folder; Ctrl-C, SIGTERM and a
# hang-up while it plays (the boot download has begun writing there) end it with the signal's
# exit status, the folder removed as at its end.
foreach(signal INT:130 TERM:143 HUP:129)
    string(REPLACE ":" ";" signal "${signal}")
    list(GET signal 0 name)
    list(GET signal 1 status)
    add_test(NAME fennigo_demo_sig${name}_removes_its_folder
             COMMAND sh -c "d=$(mktemp -d); mkdir $d/tmp; \
{ env --default-signal=${name} HOME=$d/home XDG_DATA_HOME= TMPDIR=$d/tmp $<TARGET_FILE:fennigo> \
--settings ${SCRIPTS}/roomy-device.settings.json demo > $d/demo.log 2>&1 & } ; demo=$!; \
i=0; while [ -z \"$(ls $d/tmp/fennigo-demo-*/persistent 2>/dev/null)\" ] && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done; \
kill -${name} $demo; wait $demo; rc=$?; left=$(ls $d/tmp); echo \"demo ended with $rc after $(wc -l < $d/demo.log) lines; left: $left\"; \
rm -rf $d; [ $rc = ${status} ] && [ -z \"$left\" ]")
    set_tests_properties(fennigo_demo_sig${name}_removes_its_folder PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
    game_test_properties(fennigo_demo_sig${name}_removes_its_folder)
endforeach()

# transfer_service refuses what it cannot serve as asked, in one line naming it, and exits
# non-zero without serving: a port out of range or not a number, an unknown option, an option
# without its value, a port file it cannot write. Asked for any free port, it announces the port
# it listens on, the one it writes to the port file.
add_test(NAME transfer_service_refuses_what_it_cannot_serve
         COMMAND sh -c "d=$(mktemp -d); t=$<TARGET_FILE:transfer_service>; bad=0; \
check() { want=$1; status=$2; shift 2; timeout 20 $t \"$@\" > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != $status ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || ! grep -q -- \"$want\" $d/err; then \
echo \"FAILED: transfer_service $* (exit $rc)\"; bad=1; fi; }; \
check \"--port takes a port number from 0 (any free port) to 65535, not '99999'\" 2 --port 99999; \
check \"not 'abc'\" 2 --port abc; check \"not '-1'\" 2 --port -1; check \"not '80x'\" 2 --port 80x; \
check \"not ''\" 2 --port ''; check '--port needs a port number' 2 --port; \
check \"unknown option '--bogus'\" 2 --bogus; check \"unknown option 'extra'\" 2 --port 0 extra; \
check \"--late-ms takes a number of milliseconds from 0 to 3600000, not '5s'\" 2 --late-ms 5s; \
check \"--fault takes FUNCTION:KIND\" 2 --fault cat-migration-complete:slow; \
check \"--chunk-chars takes a count of characters from 1 to 1073741824, not '0'\" 2 --chunk-chars 0; \
check \"cannot write the port file '$d/missing/port': No such file or directory\" 1 --port 0 --port-file $d/missing/port; \
{ $t --port 0 --port-file $d/port > $d/out 2>&1 & } ; svc=$!; \
i=0; while [ ! -s $d/port ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; sleep 0.2; kill $svc; wait $svc; \
if ! grep -qx \"transfer service on http://127.0.0.1:$(cat $d/port)/\" $d/out; then cat $d/out; echo 'FAILED: the port announced is not the one taken'; bad=1; fi; \
rm -rf $d; exit $bad")
set_tests_properties(transfer_service_refuses_what_it_cannot_serve PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")


# `demo` on a content server it cannot reach (no endpoint at all, a host no name resolves to):
# the screen with the game's own retry dialog is printed, one line on stderr says the server
# cannot be reached and why, and the demo ends with exit code 1 instead of answering the retry
# for ever, its folder removed; stderr holds a few lines, not one per retry.
foreach(endpoint "empty|" "unresolvable|http://nonexistent.invalid/")
    string(REPLACE "|" ";" endpoint "${endpoint}")
    list(GET endpoint 0 name)
    list(LENGTH endpoint parts)
    set(url "")
    if(parts GREATER 1)
        list(GET endpoint 1 url)
    endif()
    add_test(NAME fennigo_demo_${name}_content_server_ends_with_an_error
             COMMAND sh -c "d=$(mktemp -d); mkdir $d/tmp; \
printf '{\"device\": {\"free_storage_bytes\": 68719476736}, \"content_server\": {\"endpoint\": \"${url}\"}}' > $d/settings.json; \
HOME=$d/home XDG_DATA_HOME= TMPDIR=$d/tmp timeout 600 $<TARGET_FILE:fennigo> --settings $d/settings.json demo > $d/out 2> $d/err; \
rc=$?; cat $d/err; left=$(ls $d/tmp); echo \"demo ended with $rc; $(wc -l < $d/err) lines on stderr; left: $left\"; bad=0; \
if [ $rc != 1 ] || [ $(grep -c 'fennigo demo: the content server cannot be reached (.*) at .*; the demo ends at the download' $d/err) != 1 ] || \
[ $(wc -l < $d/err) -gt 6 ] || ! grep -q 'Communication error (11-0001). Retrying.' $d/out || [ -n \"$left\" ]; then bad=1; fi; \
rm -rf $d; exit $bad")
    set_tests_properties(fennigo_demo_${name}_content_server_ends_with_an_error PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
    game_test_properties(fennigo_demo_${name}_content_server_ends_with_an_error)
endforeach()
