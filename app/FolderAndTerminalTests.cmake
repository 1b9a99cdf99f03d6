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

# prepared_save refuses a value its option does not take in one line naming the value and what
# the option takes (the content's rows decide the ids), exit 2, no save written; an unknown
# option is named, with the usage. The ends of each range are taken.
add_test(NAME prepared_save_refuses_values_it_does_not_take
         COMMAND sh -c "d=$(mktemp -d); p=$<TARGET_FILE:prepared_save>; bad=0; \
check() { want=$1; shift; HOME=$d/home XDG_DATA_HOME= $p \"$@\" > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != 2 ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || ! grep -qF -- \"prepared_save: $want\" $d/err || \
[ -e $d/home/.local/share/fennigo/persistent/SaveData ]; then echo \"FAILED: prepared_save $* (exit $rc)\"; bad=1; fi; rm -rf $d/home; }; \
points='--points takes a number of points from 0 to 9999999'; \
check \"$points, not 'abc'\" --points abc; check \"$points, not '-5'\" --points -5; check \"$points, not '10000000'\" --points 10000000; \
check \"--points needs a number of points from 0 to 9999999\" --shops --points; \
check \"--clean takes a cleanliness from 0 to 1, not '2'\" --clean 2; check \"--clean takes a cleanliness from 0 to 1, not 'nan'\" --clean nan; \
check \"--theme takes a room theme id of the content (1 to 12), not '99'\" --theme 99; \
check \"--theme takes a room theme id of the content (1 to 12), not 'abc'\" --theme abc; \
check \"--releases takes release flags (a sum of ContentReleaseFlag bits) from 0 to 524287, not '-1'\" --releases -1; \
interiors='--interiors takes ID,... for at most 4 slots (each ID -1 for an empty slot or a large interior of the content: 1 to 15, 23, 24)'; \
check \"$interiors, not 'a,b'\" --interiors a,b; check \"$interiors, not '999'\" --interiors 999; \
check \"$interiors, not '16'\" --interiors 16; check \"$interiors, not '5,5,5,5,5,5,5,5,5'\" --interiors 5,5,5,5,5,5,5,5,5; \
check \"--catnip takes SLOT,... (each SLOT from 0 to 3), not '99'\" --catnip 99; \
check \"--player-points takes a number of owner points from 0 to 4650, not 'x'\" --player-points x; \
check \"--player-points takes a number of owner points from 0 to 4650, not '99999999'\" --player-points 99999999; \
check \"--cat-powder takes a catnip stock from 0 to 999, not '1000'\" --cat-powder 1000; \
check \"--disc-game takes a disc-competition level from 0 to 5, not '6'\" --disc-game 6; \
check \"--throw-toy takes ID:COUNT:DURABILITY (ID a throw toy of the content: 1 to 10; COUNT from 0 to 99; DURABILITY from 0 to that of a new one), not '1:1:11'\" --throw-toy 1:1:11; \
check \"--disc takes ID:COUNT:DURABILITY (ID a disc of the content: 1 to 16, 21 to 25; COUNT from 0 to 99; DURABILITY from 0 to that of a new one), not '17:1:1'\" --disc 17:1:1; \
check \"--food takes ID:COUNT (ID a food of the content: 1 to 12, 101 to 106; COUNT from 0 to 99), not '1:100'\" --food 1:100; \
check \"unknown option '--bogus' (usage: prepared_save [--new-day]\" --bogus; \
HOME=$d/home XDG_DATA_HOME= $p --points 9999999 --player-points 4650 --cat-powder 999 --disc-game 5 --releases 524287 --clean 0 \
--theme 12 --interiors 24,-1,23,1 --catnip 0,3 --food 106:99 --disc 25:99:0 > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != 0 ] || [ -s $d/err ] || [ ! -s $d/home/.local/share/fennigo/persistent/SaveData/0.save ]; then echo \"FAILED: the ends of the ranges (exit $rc)\"; bad=1; fi; \
rm -rf $d; exit $bad")
set_tests_properties(prepared_save_refuses_values_it_does_not_take PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")

# Without its built-in content (the build folder moved since the build, its content not packed),
# `demo`, `run`, `play` and prepared_save say in one line which folder is missing and exit 2,
# never booting to an empty screen: nothing on stdout, no save. The streaming assets are hidden
# under an empty folder in a mount namespace of the test's own; where the system allows none, the
# test is skipped.
add_test(NAME fennigo_without_its_content_says_which_folder_is_missing
         COMMAND sh -c "unshare -rm true 2> /dev/null || { echo 'no mount namespace for an unprivileged user here'; exit 77; }; \
d=$(mktemp -d); mkdir $d/empty; f=$<TARGET_FILE:fennigo>; bad=0; \
check() { unshare -rm sh -c \"mount --bind $d/empty ${FENNIGO_STREAMING_ASSETS} && HOME=$d/home XDG_DATA_HOME= TMPDIR=$d timeout 300 $*\" \
< /dev/null > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != 2 ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || ! grep -qF \"built-in content is missing: there is no ${FENNIGO_STREAMING_ASSETS}/AssetBundles (\" $d/err || \
[ -e $d/home/.local/share/fennigo/persistent/SaveData ]; then echo \"FAILED: $* (exit $rc)\"; bad=1; fi; }; \
check $f demo; check $f run ${SCRIPTS}/room-free.txt; check $f play; check $<TARGET_FILE:prepared_save>; \
rm -rf $d; exit $bad")
set_tests_properties(fennigo_without_its_content_says_which_folder_is_missing PROPERTIES SKIP_RETURN_CODE 77
    FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")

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
kill -${name} $game; ${close} wait $game; rc=$?; exec 3>&-; grep -e '^!' -e '^> !' $d/play.log; echo \"play ended with $rc\"; \
[ $rc = ${status} ] && FENNIGO run ${SCRIPTS}/shop-buy-meal-kept.txt")
    set_tests_properties(${test} PROPERTIES FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")
endforeach()

# A save that failed is not lost once the device takes saves again. The meal bought, the main file
# is blocked (a folder where it goes) as the player leaves the shop, and the game says it could
# not save; the folder removed, the purchase is written on the way out (`quit`, SIGTERM) or at
# the next save point (into the shop and out again: once the main file is back the game is
# killed outright, so no way out writes it). The next start finds the meal and the points.
set(WAIT_FOR "w() { i=0; while ! grep -q \"$1\" $d/play.log && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done; }")
foreach(way quit:0 TERM:143 shop:137)
    string(REPLACE ":" ";" way "${way}")
    list(GET way 0 name)
    list(GET way 1 status)
    if(name STREQUAL "quit")
        set(leave "echo quit >&3")
    elseif(name STREQUAL "TERM")
        set(leave "kill -TERM $game")
    else()
        set(leave "printf 'press ParentGroup/Shopping\\npress Window_Shopping/Positions/Position_0/FoodShop\\nexpect x1\\nback\\n' >&3; \
i=0; while [ ! -f ${USER_FILE} ] && [ $i -lt 6000 ]; do sleep 0.05; i=$((i+1)); done; kill -KILL $game")
    endif()
    fresh_device_test(fennigo_failed_save_written_${name} "${BUY_MEAL} && mkfifo $d/in && ${WAIT_FOR}; \
{ FENNIGO play < $d/in > $d/play.log 2>&1 & } ; game=$!; exec 3> $d/in; cat ${SCRIPTS}/shop-buy-meal.txt >&3; \
w '^  text   Points 550$'; rm ${USER_FILE} && mkdir -p ${USER_FILE}/blocked && echo back >&3; w 'The game could not be saved'; \
rm -r ${USER_FILE}; ${leave}; wait $game; rc=$?; exec 3>&-; grep -m 1 'could not be saved' $d/play.log; \
echo \"play ended with $rc\"; [ $rc = ${status} ] && FENNIGO run ${SCRIPTS}/shop-buy-meal-kept.txt")
    set_tests_properties(fennigo_failed_save_written_${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")
endforeach()

# An output that goes away (`fennigo play | head`: the reader ends) is a way out like a hang-up:
# the game writes the purchase it has reserved and ends by SIGPIPE (exit 141), even when it writes
# to the closed output first (a line played after the reader has gone).
fresh_device_test(fennigo_way_out_closed_output_keeps_purchase "${BUY_MEAL} && mkfifo $d/in $d/out && \
{ env --default-signal=PIPE FENNIGO play < $d/in > $d/out 2> $d/err & } ; game=$!; exec 3> $d/in; \
cat ${SCRIPTS}/shop-buy-meal.txt >&3; sed '/^  text   Points 550$/q' < $d/out > $d/seen; (echo >&3) 2> /dev/null; \
wait $game; rc=$?; exec 3>&-; tail -n 1 $d/seen; echo \"play ended with $rc\"; \
[ $rc = 141 ] && FENNIGO run ${SCRIPTS}/shop-buy-meal-kept.txt")
set_tests_properties(fennigo_way_out_closed_output_keeps_purchase PROPERTIES FAIL_REGULAR_EXPRESSION "${PLAY_FAILS}")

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
# non-zero without serving: a port out of range or not a number, a code lifetime of 0, an unknown
# option, an option without its value, a port file it cannot write. Asked for any free port, it
# announces the port it listens on, the one it writes to the port file.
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
check \"--code-lifetime-ms takes a number of milliseconds, 1 or more, not '0'\" 2 --code-lifetime-ms 0; \
check \"cannot write the port file '$d/missing/port': No such file or directory\" 1 --port 0 --port-file $d/missing/port; \
{ $t --port 0 --port-file $d/port > $d/out 2>&1 & } ; svc=$!; \
i=0; while [ ! -s $d/port ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; sleep 0.2; kill $svc; wait $svc; \
if ! grep -qx \"transfer service on http://127.0.0.1:$(cat $d/port)/\" $d/out; then cat $d/out; echo 'FAILED: the port announced is not the one taken'; bad=1; fi; \
rm -rf $d; exit $bad")
set_tests_properties(transfer_service_refuses_what_it_cannot_serve PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")


# One service a port: a second transfer_service on a port the first listens on says so in one
# line and exits 1 (rather than listening beside it, sharing its requests); the first serves on.
add_test(NAME transfer_service_refuses_a_port_in_use
         COMMAND sh -c "d=$(mktemp -d); t=$<TARGET_FILE:transfer_service>; bad=0; \
{ $t --port 0 --port-file $d/port > $d/first 2>&1 & } ; first=$!; \
i=0; while [ ! -s $d/port ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; port=$(cat $d/port); \
timeout 20 $t --port $port > $d/out 2> $d/err; rc=$?; cat $d/err; \
if [ $rc != 1 ] || [ -s $d/out ] || [ $(wc -l < $d/err) != 1 ] || \
! grep -qx \"transfer_service: cannot listen on 127.0.0.1:$port: Address already in use\" $d/err; then \
echo \"FAILED: a second service on port $port (exit $rc)\"; bad=1; fi; \
if ! kill -0 $first 2> /dev/null; then cat $d/first; echo 'FAILED: the first service ended'; bad=1; fi; \
kill $first; wait $first; rm -rf $d; exit $bad")
set_tests_properties(transfer_service_refuses_a_port_in_use PROPERTIES FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")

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

# `demo` against the stand-in content server (content_service on a free loopback port, serving
# the build's content folder) that fails one request of the boot download once: a 500 for the
# remote parameters, a connection dropped half-way through the catalog, a 404 for the catalog.
# The demo answers the retry dialog as a player would and plays on to its end (exit 0), the
# failure logged once and nothing said of it on stderr. The same request failing twice in a row
# (a 500 for the remote parameters twice) ends the demo at the retry dialog with exit code 1 and
# one line saying what the server answered.
foreach(fault "500|RemoteParameters/parameters.csv:500|0|HttpError code:500"
              "dropped|Catalog/1.0.0/catalog.json:dropped|0|NetworkError code:200 msg:transfer closed"
              "404|Catalog/1.0.0/catalog.json:404|0|HttpError code:404"
              "500_twice|RemoteParameters/parameters.csv:500 RemoteParameters/parameters.csv:500|1|HttpError code:500")
    string(REPLACE "|" ";" fault "${fault}")
    list(GET fault 0 name)
    list(GET fault 1 requests)
    list(GET fault 2 status)
    list(GET fault 3 logged)
    add_test(NAME fennigo_demo_content_server_failing_${name}
             COMMAND sh -c "d=$(mktemp -d); mkdir $d/tmp; a=$(cd ${FENNIGO_CONTENT_SERVER} && echo */*/*/Android); faults=''; \
for f in ${requests}; do faults=\"$faults --fault $a/$f\"; done; \
$<TARGET_FILE:content_service> --root ${FENNIGO_CONTENT_SERVER} --port-file $d/port $faults & svc=$!; \
i=0; while [ ! -f $d/port ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; \
printf '{\"device\": {\"free_storage_bytes\": 68719476736}, \"content_server\": {\"endpoint\": \"http://127.0.0.1:%s/\"}}' $(cat $d/port) > $d/settings.json; \
HOME=$d/home XDG_DATA_HOME= TMPDIR=$d/tmp timeout 600 $<TARGET_FILE:fennigo> --settings $d/settings.json demo > $d/out 2> $d/err; \
rc=$?; kill $svc; wait $svc; cat $d/err; tail -n 2 $d/out; echo \"demo ended with $rc\"; bad=0; \
said=$(grep -c '^fennigo demo: the content server answered 500 HTTP/500 at http://127.0.0.1:.*/parameters.csv; the demo ends at the download' $d/err); \
if [ $rc != ${status} ] || [ $(grep -c '${logged}' $d/err) != $((${status} + 1)) ] || [ $said != ${status} ]; then bad=1; fi; \
if [ ${status} = 0 ] && ! grep -q 'boot download finished' $d/out; then bad=1; fi; \
rm -rf $d; exit $bad")
    set_tests_properties(fennigo_demo_content_server_failing_${name} PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
    game_test_properties(fennigo_demo_content_server_failing_${name})
endforeach()
