#!/usr/bin/env python3
"""Draws the campaign's win rates, as measured by `playtest campaign`, as a PNG.

    build/bin/playtest campaign --runs 100 > campaign.csv
    tools/plot_win_rates.py campaign.csv docs/pictures/win-rates.png

Needs only Python and rsvg-convert, which the build uses for the art already.
"""
import csv
import subprocess
import sys

WIDTH, HEIGHT = 1200, 520
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 50, 60
SHORES = [("cove", 1), ("reef", 21), ("grove", 41), ("wharf", 61), ("floe", 81), ("moon", 101)]
TEAL, CORAL, GOLD, NAVY, SAND = "#12869A", "#F0735A", "#E8B33A", "#1D2B4F", "#FBF1DA"


def main(csv_path, png_path):
    with open(csv_path) as source:
        rows = [r for r in csv.DictReader(source)]
    levels = [int(r["level"]) for r in rows]
    wins = [int(r["wins"]) / int(r["runs"]) for r in rows]
    threes = [int(r["stars3"]) / int(r["runs"]) for r in rows]
    last = max(levels)
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def x(level):
        return LEFT + (level - 0.5) / last * plot_w

    def y(share):
        return TOP + (1 - share) * plot_h

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'font-family="DejaVu Sans" font-size="15" fill="{NAVY}">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{SAND}"/>']
    for index, (name, first) in enumerate(SHORES):
        if first > last:
            break
        end = SHORES[index + 1][1] - 1 if index + 1 < len(SHORES) else last
        shade = "#F4E2BA" if index % 2 else SAND
        parts.append(f'<rect x="{x(first) - plot_w / last / 2:.1f}" y="{TOP}" '
                     f'width="{(end - first + 1) / last * plot_w:.1f}" height="{plot_h}" fill="{shade}"/>')
        parts.append(f'<text x="{(x(first) + x(end)) / 2:.1f}" y="{TOP - 12}" text-anchor="middle">{name}</text>')
    for share in (0, 0.15, 0.25, 0.5, 0.55, 0.75, 0.85, 1):
        dash = ' stroke-dasharray="6 5"' if share in (0.15, 0.25, 0.55, 0.85) else ""
        parts.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(share):.1f}" y2="{y(share):.1f}" '
                     f'stroke="#B9A27A" stroke-width="1"{dash}/>')
        parts.append(f'<text x="{LEFT - 8}" y="{y(share) + 5:.1f}" text-anchor="end">{round(share * 100)} %</text>')
    for level in range(10, last + 1, 10):
        parts.append(f'<text x="{x(level):.1f}" y="{HEIGHT - BOTTOM + 22}" text-anchor="middle">{level}</text>')
    parts.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 14}" text-anchor="middle">level</text>')

    for values, colour in ((threes, GOLD), (wins, TEAL)):
        points = " ".join(f"{x(l):.1f},{y(v):.1f}" for l, v in zip(levels, values))
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5" '
                     f'stroke-linejoin="round"/>')
    lowest = min(range(len(levels)), key=lambda i: wins[i])
    parts.append(f'<circle cx="{x(levels[lowest]):.1f}" cy="{y(wins[lowest]):.1f}" r="6" fill="{CORAL}"/>')
    parts.append(f'<text x="{LEFT + 12}" y="{TOP + plot_h - 12}">'
                 f'<tspan fill="{TEAL}">■ wins</tspan>   <tspan fill="{GOLD}">■ three stars</tspan>   '
                 f'<tspan fill="{CORAL}">● lowest: level {levels[lowest]}, {round(wins[lowest] * 100)} %</tspan>'
                 f'   (runs of the simple player, no skills)</text>')
    parts.append("</svg>")
    subprocess.run(["rsvg-convert", "--format", "png", "--output", png_path], input="\n".join(parts).encode(),
                   check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
