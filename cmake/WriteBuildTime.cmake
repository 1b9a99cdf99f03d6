# Writes the time of the build, as plain text, to OUT (the first debug screen shows it).
# Run by the build (the `build_time` target), not at configure time.
string(TIMESTAMP now "%Y-%m-%d %H:%M:%S UTC" UTC)
file(WRITE "${OUT}" "${now}")
