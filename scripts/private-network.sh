#!/usr/bin/env bash
# private-network.sh COMMAND [ARGS...]: runs COMMAND in a private user and network namespace with
# a loopback of its own, so the servers it starts on fixed ports (the fake KoboldCpp's 5001) meet
# nobody else's; and in a mount namespace of its own, where it may mount what no one else should
# see (an application-test shard's X sockets). `private-network.sh --available` answers whether
# this machine allows all that.
set -euo pipefail
if [[ ${1-} == --available ]]; then
  exec unshare --user --map-root-user --net --mount ip link set lo up 2>/dev/null
fi
exec unshare --user --map-root-user --net --mount -- \
  bash -c 'ip link set lo up && exec "$@"' private-network "$@"
