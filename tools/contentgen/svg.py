"""Flat SVG pictures of our own: simple shapes with a dark outline of about 4 % of the size."""

OUTLINE = "#1d1a24"


def document(size, body, background=None):
    back = '<rect width="%d" height="%d" fill="%s"/>' % (size, size, background) if background else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s%s</svg>\n' % (size, size, size, size, back, body))


def stroke(size):
    return round(size * 0.04, 2)


def shape(tag, fill, size, **attrs):
    parts = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<%s %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        tag, parts, fill, OUTLINE, stroke(size))


def circle(cx, cy, r, fill, size=128):
    return shape("circle", fill, size, cx=cx, cy=cy, r=r)


def rect(x, y, w, h, fill, size=128, rx=0):
    return shape("rect", fill, size, x=x, y=y, width=w, height=h, rx=rx)


def polygon(points, fill, size=128):
    return shape("polygon", fill, size, points=" ".join("%s,%s" % p for p in points))


def path(d, fill, size=128):
    return shape("path", fill, size, d=d)


def line(x1, y1, x2, y2, size=128, width=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        x1, y1, x2, y2, OUTLINE, width or stroke(size))


def scaled(body, factor, size):
    """The body drawn at `factor` around the centre of a square of `size`."""
    offset = size * (1 - factor) / 2
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        round(offset, 3), round(offset, 3), factor, body)
