# Sourced: start_xvfb [GEOMETRY] starts Xvfb on the first free display, waits until it is ready and
# exports DISPLAY; XVFB_PID is its process, which stop_xvfb ends. Xvfb picks the number itself and
# writes it to a descriptor when it accepts clients, so two runs side by side never collide.
# -noreset: by default the server resets when its last client leaves, and a client that connects
# meanwhile is refused ("could not connect to display"), as about one in ten runs of the screen-reader
# checks saw when a client left just before the application came.
# Xvfb's own output goes to XVFB_LOG when the caller sets it (default: nowhere).
#   source tools/xvfb.sh; start_xvfb 1280x1024x24 || exit 1; ...; stop_xvfb
XVFB_PID=
start_xvfb() {
    local geometry=${1:-1280x1024x24} numfile
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$numfile" >"${XVFB_LOG:-/dev/null}" 2>&1 &
    XVFB_PID=$!
    # Up to 30 s: a loaded machine (a Wine prefix starting, a build beside it) can take that long.
    for _ in $(seq 600); do
        [ -s "$numfile" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$numfile" ]; then
        rm -f "$numfile"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$(head -n1 "$numfile")
    rm -f "$numfile"
}
# Safe in an EXIT trap under set -e: an Xvfb already gone is no error.
stop_xvfb() {
    [ -n "$XVFB_PID" ] || return 0
    { kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; } || true
    XVFB_PID=
    unset DISPLAY
    return 0
}
