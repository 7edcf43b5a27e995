#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The update tests' certificates, made with the openssl command-line tool:
#   tests/update/test_pki.sh FOLDER
# A test CA that the client is told to trust (ca.crt), a second CA that it
# is not (ca2.crt), and server certificates with one key (server.key):
# local.crt for 127.0.0.1 and other.crt for other.example, issued by the
# first, and stranger.crt for 127.0.0.1, issued by the second. Valid from
# now for two days, EC keys (P-256). The Linux tests run it when they
# start; for the Windows tests under Wine the build runs it (Wine does not
# wait for Linux programs).
set -eu
cd "$1"
cat >ca.cnf <<'CNF'
[req]
distinguished_name = dn
prompt = no
x509_extensions = ca
[dn]
CN = RADEFF test CA
[ca]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
CNF
printf '[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = server\n' >req.cnf
printf 'subjectAltName = IP:127.0.0.1\nextendedKeyUsage = serverAuth\n' >local.ext
printf 'subjectAltName = DNS:other.example\nextendedKeyUsage = serverAuth\n' >other.ext
ec="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
# shellcheck disable=SC2086
openssl req -x509 $ec -config ca.cnf -keyout ca.key -out ca.crt -days 2 2>/dev/null
# shellcheck disable=SC2086
openssl req -x509 $ec -config ca.cnf -keyout ca2.key -out ca2.crt -days 2 2>/dev/null
# shellcheck disable=SC2086
openssl req -new $ec -config req.cnf -keyout server.key -out server.csr 2>/dev/null
sign() {
  openssl x509 -req -in server.csr -CA "$1.crt" -CAkey "$1.key" -set_serial "$4" -days 2 -extfile "$2" \
    -out "$3" 2>/dev/null
}
sign ca local.ext local.crt 1
sign ca other.ext other.crt 2
sign ca2 local.ext stranger.crt 3
