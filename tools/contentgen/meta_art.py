"""Pictures of the meta game's panels: the patrol robot with its lantern, the zone crates (one
look per place in a zone's row, from a plain crate to the banded one of the zone's win) and
the community panel's three icons. Flat shapes with the dark outline of our art."""

from . import svg

SIZE = 256

# (lid, body, band) colours of the crates, by place in a zone's row.
CRATE_COLOURS = [
    ("#b98a52", "#9a6d3d", "#6e6e78"),
    ("#7fa3b8", "#5f8599", "#d8d2b0"),
    ("#b07ad0", "#8e5bb0", "#e8c64a"),
    ("#f2a63c", "#c97e22", "#fff2a8"),
]


def patrol_robot():
    s = SIZE
    body = "".join([
        svg.rect(58, 200, 140, 26, "#3c3544", s, rx=12),                     # shadow plate
        svg.rect(78, 98, 100, 96, "#6f8fa3", s, rx=18),                      # body
        svg.rect(96, 118, 64, 36, "#2b2530", s, rx=8),                       # visor
        svg.circle(114, 136, 8, "#9ff0c8", s),
        svg.circle(142, 136, 8, "#9ff0c8", s),
        svg.rect(100, 44, 56, 50, "#8fb0c2", s, rx=14),                      # head
        svg.line(128, 44, 128, 22, s),
        svg.circle(128, 18, 8, "#f24c3c", s),                                # beacon
        svg.circle(96, 210, 18, "#3c3544", s),                               # wheels
        svg.circle(160, 210, 18, "#3c3544", s),
        svg.rect(176, 130, 40, 14, "#6f8fa3", s, rx=6),                      # arm
        svg.polygon([(214, 112), (244, 96), (244, 178), (214, 162)], "#fff2a8", s),  # beam
        svg.rect(204, 116, 18, 42, "#f2a63c", s, rx=5),                      # lantern
    ])
    return svg.document(s, body)


def crate(place):
    lid, wood, band = CRATE_COLOURS[place]
    s = SIZE
    body = "".join([
        svg.rect(36, 96, 184, 124, wood, s, rx=14),
        svg.rect(28, 70, 200, 44, lid, s, rx=12),
        svg.rect(112, 70, 32, 150, band, s, rx=6),
        svg.rect(108, 112, 40, 34, "#2b2530", s, rx=6),                      # lock
        svg.circle(128, 128, 6, band, s),
    ])
    return svg.document(s, body)


def open_crate():
    """A daily job crate once claimed: the plain crate with its lid thrown back, empty inside."""
    lid, wood, band = CRATE_COLOURS[0]
    s = SIZE
    body = "".join([
        svg.rect(36, 110, 184, 110, wood, s, rx=14),
        svg.rect(48, 100, 160, 30, "#2b2530", s, rx=8),                      # the empty inside
        svg.polygon([(40, 98), (60, 40), (232, 56), (214, 104)], lid, s),     # the lid, open
        svg.rect(112, 130, 32, 90, band, s, rx=6),
    ])
    return svg.document(s, body)


def social_icon(kind):
    s = SIZE
    if kind == "forum":
        body = (svg.rect(40, 56, 176, 120, "#7fa3b8", s, rx=28)
                + svg.polygon([(80, 170), (120, 172), (72, 214)], "#7fa3b8", s)
                + "".join(svg.circle(x, 116, 12, "#fff2a8", s) for x in (92, 128, 164)))
    elif kind == "videos":
        body = (svg.rect(32, 64, 192, 128, "#f24c3c", s, rx=30)
                + svg.polygon([(108, 98), (108, 158), (164, 128)], "#fff2a8", s))
    else:
        body = (svg.polygon([(48, 104), (48, 152), (92, 152), (172, 204), (172, 52), (92, 104)],
                            "#f2a63c", s)
                + svg.rect(180, 116, 36, 24, "#fff2a8", s, rx=8))
    return svg.document(s, body)


def build(files):
    files.svg("ui/panels/patrol_robot.svg", patrol_robot())
    for place in range(len(CRATE_COLOURS)):
        files.svg("ui/panels/zone_crate_%d.svg" % (place + 1), crate(place))
    files.svg("ui/panels/task_crate_open.svg", open_crate())
    for kind in ("forum", "videos", "chat"):
        files.svg("ui/panels/social_%s.svg" % kind, social_icon(kind))
