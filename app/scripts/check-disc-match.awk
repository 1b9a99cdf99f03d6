# Reads the log of `fennigo play` fed app/scripts/play-disc-match.txt and checks what the player
# saw: the match's clock at 2:55 or more when the first throw is offered, at least three discs
# thrown while the clock ran (the clock after each read lower than before and above zero), and the
# results once the time was up. Prints what failed and exits 1; prints "match checked" otherwise.
function seconds(clock,    parts) { split(clock, parts, ":"); return parts[1] * 60 + parts[2] }
/^> / { line = substr($0, 3); awaiting = line ~ /^drag ThrowGroup\/ThrowRangeButton/ ? "throw" : awaiting }
/^> expect "Swipe up to throw"/ { awaiting = "offer" }
/^  text   [0-9]+:[0-9][0-9]\.[0-9][0-9][0-9]$/ {
    clock = seconds($2)
    if (awaiting == "offer") {
        first = clock
        if (clock < 175) { print "the first throw was offered at " $2 ", not at 2:55 or more"; bad = 1 }
    } else if (awaiting == "throw") {
        ++throws
        if (clock <= 0 || (throws > 1 && clock >= last)) { print "throw " throws " answered at " $2 " after " last; bad = 1 }
        last = clock
    }
    awaiting = ""
}
/^  text   Time up!$/ { timeUp = throws }
/^  text   Disc competition: Beginner – / && timeUp { results = 1 }
END {
    if (!first) { print "no clock when the first throw was offered"; bad = 1 }
    if (throws < 3) { print throws + 0 " throws answered with the clock running, not 3"; bad = 1 }
    if (!timeUp) { print "the time was not up after the throws"; bad = 1 }
    if (!results) { print "no results after the time was up"; bad = 1 }
    if (!bad) print "match checked: the first throw offered at " int(first) " s, " throws " throws, results"
    exit bad
}
