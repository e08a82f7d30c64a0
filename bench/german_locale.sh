# Sourced by the benchmark scripts: makes sure the locale $locale_name (de_DE.UTF-8)
# exists, generating it when the system lacks it.
has_locale() { locale -a | grep -qix 'de_DE\.utf-\?8'; }
if ! has_locale; then
  log "Generating the locale $locale_name"
  localedef -i de_DE -f UTF-8 "$locale_name" || true  # exits 1 on mere warnings
  has_locale || { echo "cannot generate $locale_name" >&2; exit 1; }
fi
