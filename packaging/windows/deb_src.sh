# Fetches a Debian source package through a private apt configuration that holds the deb-src twins
# of the machine's own apt entries, so that the source comes from the same archive as the installed
# binaries and the machine's apt setup is left untouched. Nothing about the archive is fixed here:
# every URI, suite, component and key is read from the local configuration at run time.

# Writes the twins into DIR as morx-src.sources (deb822 entries) and morx-src.list (one-line entries).
morx_write_deb_src_entries() {
  local dir=$1 file
  : >"$dir/morx-src.sources"
  : >"$dir/morx-src.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush() {
        if (stanza != "" && has_deb) printf "Types: deb-src\n%s\n", stanza
        stanza = ""; has_deb = 0
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1; next }
      { stanza = stanza $0 "\n" }
      END { flush() }
    ' "$file" >>"$dir/morx-src.sources"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[ \t]*deb\([ \t]\)/deb-src\1/p' "$file" >>"$dir/morx-src.list"
  done
  [ -s "$dir/morx-src.sources" ] || [ -s "$dir/morx-src.list" ] || {
    echo "No apt 'deb' entry found in /etc/apt to derive a deb-src entry from." >&2
    return 1
  }
}

# morx_fetch_source PACKAGE VERSION WORKDIR: unpacks the source package (Debian patches applied)
# into WORKDIR and prints the path of the unpacked tree.
morx_fetch_source() {
  local package=$1 version=$2 work=$3 apt_dir=$3/apt
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  morx_write_deb_src_entries "$apt_dir/sources.list.d"
  local options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list.d/morx-src.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get "${options[@]}" update -qq >&2
  (cd "$work" && apt-get "${options[@]}" source -qq "$package=$version" >&2)
  local upstream=${version#*:}
  upstream=${upstream%-*}
  upstream=${upstream%+dfsg*}
  find "$work" -maxdepth 1 -type d -name "$package-$upstream*" | head -n 1
}
