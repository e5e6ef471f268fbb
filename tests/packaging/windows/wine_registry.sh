# Reading a Wine prefix's registry files (user.reg, system.reg) from the host.
# Usage: source tests/packaging/windows/wine_registry.sh

# TEXT as the registry file writes it: every character outside ASCII as \x<hex>.
registry_text() {
  local LC_ALL=C.UTF-8 text=$1 out='' code i
  for ((i = 0; i < ${#text}; i++)); do
    printf -v code '%d' "'${text:i:1}"
    if [ "$code" -lt 128 ]; then out+=${text:i:1}; else printf -v out '%s\\x%x' "$out" "$code"; fi
  done
  printf '%s' "$out"
}
