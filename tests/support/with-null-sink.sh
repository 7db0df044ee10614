#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only output is a null sink, so that tests
# can play sound to its end on a machine without a sound card. The server ends with the command.
set -euo pipefail
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit=false -n \
    --load="module-null-sink sink_name=silent" --load="module-native-protocol-unix" >/dev/null 2>&1
status=0
"$@" || status=$?
pulseaudio --kill >/dev/null 2>&1 || true
rm -rf "$runtime"
exit $status
