# Reads the log of `fennigo play` fed app/scripts/play-walk.txt and checks that each tap on the
# view cost the walk a few metres at most (the distance drawn after the tap against the one drawn
# before it), while the walk went on between the taps. Prints what failed and exits 1.
/^> / { tapping = substr($0, 3) ~ /^press Panel\/ScreenButton$/; before = distance; next }
/^  text   Distance$/ { reading = 1; next }
reading { reading = 0; distance = $NF + 0
    if (tapping) { ++taps; tapping = 0; if (distance - before > 3) { print "a tap moved the walk from " before " m to " distance " m"; bad = 1 } }
}
END {
    if (taps < 3) { print taps + 0 " taps answered with the distance drawn, not 3"; bad = 1 }
    if (distance < 10) { print "the walk went only " distance " m"; bad = 1 }
    if (!bad) print "walk checked: " taps " taps, " distance " m walked"
    exit bad
}
