#!/usr/bin/env python3
"""Writes the country table and the flags of the country_info module.

  generate_country_info.py extract --world-countries DIR --country-json DIR
      Copies the facts the table needs from the unpacked npm packages
      `world-countries` and `country-json` and from Debian's iso-codes
      (/usr/share/iso-codes/json) into third_party/country-data/.
  generate_country_info.py flags --flag-icons DIR [--famfamfam DIR]
      Copies Debian's famfamfam-flag-png flags (16x11) and renders the "-@2x"
      variants from the SVG flags of the npm package `flag-icons`, the current
      designs; a flag the famfamfam set lacks or draws in another design is
      rendered from flag-icons at both sizes. Then checks the flags as below.
  generate_country_info.py check [--flags DIR]
      Fails when the 100 % and 200 % flag of a country show different designs
      (DIR: country_info/src/flags).
  generate_country_info.py xml
      Writes country_info/src/country_info.xml and country_info.qrc from the
      extracts and tools/country_info/overrides.json.

DIR of an npm package is its unpacked "package" folder (`npm pack NAME`).
Rendering needs rsvg-convert (Debian librsvg2-bin) and the famfamfam flags of
Debian's famfamfam-flag-png.
"""

import argparse
import json
import os
import shutil
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "icons"))
sys.path.insert(0, HERE)
import flag_designs  # noqa: E402
import svg_render  # noqa: E402

DATA_DIR = os.path.join(ROOT, "third_party", "country-data")
MODULE_SRC = os.path.join(ROOT, "country_info", "src")
FLAGS_DIR = os.path.join(MODULE_SRC, "flags")
OVERRIDES = os.path.join(HERE, "overrides.json")
ISO_CODES = "/usr/share/iso-codes/json"

# The order of the table is part of its contract.
CODES = """AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BQ BA
BW BV BR IO BN BG BF BI KH CM CA CV KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CW CY CZ DK
DJ DM DO EC EG SV GQ ER EE ET FK FO FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN
GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS
LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN ME MS MA MZ MM NA NR NP NL
NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO RU RW BL SH KN LC MF
PM VC WS SM ST SA SN RS SC SL SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SZ SE CH SY TW TJ TZ TH
TL TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW""".split()


# Flags rendered from flag-icons at both sizes: those the famfamfam set lacks,
# and those it draws in another design than the current one (an older flag, or
# a local flag where the territory flies its sovereign's).
MISSING_IN_FAMFAMFAM = set("AQ BQ CW GG IM JE BL MF SX SS".split())
OTHER_DESIGN_IN_FAMFAMFAM = set("GP LS LY MM MQ MR PM SH SY TK WF YT".split())
VECTOR_ONLY = MISSING_IN_FAMFAMFAM | OTHER_DESIGN_IN_FAMFAMFAM


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


def extract(args):
    wanted = set(CODES)
    countries = {}
    for c in load_json(os.path.join(args.world_countries, "countries.json")):
        if c["cca2"] in wanted:
            countries[c["cca2"]] = {
                "names": [c["name"]["common"], c["name"]["official"]] + c.get("altSpellings", []),
                "capital": c.get("capital", []),
                "region": c.get("region", ""),
                "subregion": c.get("subregion", ""),
                "latlng": c.get("latlng", []),
                "currencies": [[code, v.get("name", "")] for code, v in c.get("currencies", {}).items()],
            }
    save_json(os.path.join(DATA_DIR, "world-countries.json"), countries)
    shutil.copy(os.path.join(args.world_countries, "LICENSE"), os.path.join(DATA_DIR, "LICENSE.world-countries"))

    population = load_json(os.path.join(args.country_json, "src", "country-by-population.json"))
    save_json(os.path.join(DATA_DIR, "country-json-population.json"), population)
    shutil.copy(os.path.join(args.country_json, "LICENSE"), os.path.join(DATA_DIR, "LICENSE.country-json"))

    iso = load_json(os.path.join(ISO_CODES, "iso_3166-1.json"))["3166-1"]
    save_json(os.path.join(DATA_DIR, "iso_3166-1.json"), [c for c in iso if c["alpha_2"] in wanted])
    save_json(os.path.join(DATA_DIR, "iso_4217.json"), load_json(os.path.join(ISO_CODES, "iso_4217.json"))["4217"])
    shutil.copy("/usr/share/doc/iso-codes/copyright", os.path.join(DATA_DIR, "COPYRIGHT.iso-codes"))


def flag_svg(flag_icons, code, width, height):
    # A square flag keeps its square source; the others are cut from 4:3.
    folder = "1x1" if width == height else "4x3"
    with open(os.path.join(flag_icons, "flags", folder, code + ".svg"), encoding="utf-8") as f:
        return f.read()


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def flags(args):
    svg_render.require_renderer()
    os.makedirs(FLAGS_DIR, exist_ok=True)
    for upper in CODES:
        code = upper.lower()
        source = os.path.join(args.famfamfam, code + ".png")
        target = os.path.join(FLAGS_DIR, code + ".png")
        if upper in VECTOR_ONLY:
            width, height = 16, 11
            svg_render.render(flag_svg(args.flag_icons, code, width, height), target, width, height, "slice")
        elif os.path.exists(source):
            shutil.copy(source, target)
            width, height = png_size(source)
        else:
            raise SystemExit("%s is missing: add %s to MISSING_IN_FAMFAMFAM" % (source, upper))
        svg = flag_svg(args.flag_icons, code, width, height)
        svg_render.render(svg, os.path.join(FLAGS_DIR, code + "-@2x.png"), 2 * width, 2 * height, "slice")
    shutil.copy(os.path.join(args.flag_icons, "LICENSE"), os.path.join(ROOT, "third_party", "flag-icons", "LICENSE"))
    print("flags rendered at 100 %% from flag-icons: %s" % " ".join(sorted(VECTOR_ONLY)))
    check_flags(FLAGS_DIR)


def disagreeing_flags(folder):
    """Codes in folder whose two sizes show different designs, or that lack one size."""
    found, bad = 0, []
    for upper in CODES:
        small = os.path.join(folder, upper.lower() + ".png")
        large = os.path.join(folder, upper.lower() + "-@2x.png")
        present = [os.path.exists(small), os.path.exists(large)]
        if not any(present):
            continue
        found += 1
        if not all(present) or not flag_designs.same_design(small, large, upper not in VECTOR_ONLY):
            bad.append(upper)
    if not found:
        raise SystemExit("no flags in %s" % folder)
    return bad


def check_flags(folder):
    bad = disagreeing_flags(folder)
    if bad:
        raise SystemExit("the 100 %% and 200 %% flags show different designs: %s" % " ".join(bad))
    print("the two sizes of every flag in %s show one design" % folder)


def check(args):
    check_flags(args.flags)


def number_text(value):
    return ("%.6f" % value).rstrip("0").rstrip(".")


def xml(_args):
    world = load_json(os.path.join(DATA_DIR, "world-countries.json"))
    iso = {c["alpha_2"]: c for c in load_json(os.path.join(DATA_DIR, "iso_3166-1.json"))}
    currency_names = {c["alpha_3"]: c["name"] for c in load_json(os.path.join(DATA_DIR, "iso_4217.json"))}
    population_by_name = {p["country"].lower(): p["population"]
                          for p in load_json(os.path.join(DATA_DIR, "country-json-population.json"))}
    overrides = load_json(OVERRIDES)

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Generated by tools/country_info/generate_country_info.py from the data under"
             " third_party/country-data; manual changes are lost. -->",
             "<countries>"]
    for code in CODES:
        w, i, o = world[code], iso[code], overrides.get(code, {})
        name = o.get("name") or i.get("common_name") or i["name"]
        capital = o.get("capital") or (w["capital"][0] if w["capital"] else "")
        subcontinent = o.get("subcontinent") or w["subregion"] or w["region"]
        currencies = o.get("currencies") or [code_ for code_, _ in w["currencies"]]
        own_names = dict(w["currencies"])
        currency = ", ".join(currency_names.get(c) or own_names.get(c) or c for c in currencies)
        if "population" in o:
            population = o["population"]
        else:
            keys = [o.get("population-name", ""), i["name"], i.get("common_name", ""),
                    i.get("official_name", "")] + w["names"]
            found = [population_by_name[k.lower()] for k in keys if k and k.lower() in population_by_name]
            if not found:
                raise SystemExit("no population for %s: add one to %s" % (code, OVERRIDES))
            population = found[0]
        lat, lng = o.get("latlng") or w["latlng"]
        for field, value in (("name", name), ("capital", capital), ("subcontinent", subcontinent)):
            if not value:
                raise SystemExit("no %s for %s: add one to %s" % (field, code, OVERRIDES))
        attrs = [("code", code), ("name", name), ("capital", capital), ("population", str(population)),
                 ("subcontinent", subcontinent), ("currency", currency),
                 ("currency-code", ", ".join(currencies)),
                 ("center-latitude", number_text(lat)), ("center-longitude", number_text(lng))]
        lines.append("  <country " + " ".join("%s=%s" % (k, quoteattr(v)) for k, v in attrs) + "/>")
    lines.append("</countries>")
    with open(os.path.join(MODULE_SRC, "country_info.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    qrc = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '  <qresource prefix="/country_info">',
           "    <file>country_info.xml</file>"]
    for code in CODES:
        for suffix in ("", "-@2x"):
            qrc.append("    <file>flags/%s%s.png</file>" % (code.lower(), suffix))
    qrc += ["  </qresource>", "</RCC>"]
    with open(os.path.join(MODULE_SRC, "country_info.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(qrc) + "\n")
    print("%d countries written" % len(CODES))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("extract")
    p.add_argument("--world-countries", required=True)
    p.add_argument("--country-json", required=True)
    p.set_defaults(run=extract)
    p = sub.add_parser("flags")
    p.add_argument("--flag-icons", required=True)
    p.add_argument("--famfamfam", default="/usr/share/flags/countries/16x11")
    p.set_defaults(run=flags)
    p = sub.add_parser("check")
    p.add_argument("--flags", default=FLAGS_DIR)
    p.set_defaults(run=check)
    p = sub.add_parser("xml")
    p.set_defaults(run=xml)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
