#!/usr/bin/env bash
# Runs a command as the client of a headless weston of its own, on Qt's Wayland
# platform, and answers the command's exit code: the window tests that need a
# real compositor, or the program tried by hand
#   bash scripts/with_weston.sh build/dev/tarvelo
# weston runs with its debug protocol, so that the command can ask for the
# compositor's scene graph (weston-debug scene-graph). When weston cannot start
# the command does not run and the script fails.
set -uo pipefail

if ! command -v weston >/dev/null; then
  echo "with_weston.sh: weston is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

# weston refuses a runtime folder that others may enter.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-weston.XXXXXX") || exit 1
chmod 700 "$runtime"
socket=wayland-tarvelo
weston_pid=""
stop_weston() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap stop_weston EXIT
trap 'exit 143' TERM INT HUP

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --shell=desktop-shell.so --socket="$socket" --idle-time=0 --no-config --debug \
  </dev/null >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# Up to ten seconds for its socket.
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "with_weston.sh: weston did not start; its log:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
