#!/usr/bin/env python3
"""Builds the seed corpora fuzz/corpus/<harness>/ from the shipped data files
and from the inputs the tests use. Run again after the data changes; the
files are kept in the repository so that the replay test has them."""
import base64
import hashlib
import io
import os
import struct
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, 'fuzz', 'corpus')


def shipped(*parts):
    with open(os.path.join(ROOT, 'data', *parts), 'rb') as f:
        return f.read()


def put(harness, data):
    d = os.path.join(CORPUS, harness)
    os.makedirs(d, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(d, name), 'wb') as f:
        f.write(data)


def zip_bytes(entries):
    """A ZIP archive of (name, data, unix mode) entries with fixed times."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 3, 1, 12, 0, 0))
            info.external_attr = mode << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    return out.getvalue()


def catalogues():
    folder = os.path.join(ROOT, 'data', 'pluginPJ')
    return [shipped('pluginPJ', n) for n in sorted(os.listdir(folder)) if n.endswith('.csv')]


def tftp_step(data, sender=0, wait=False, abort=False):
    hi = (len(data) >> 8) & 3
    flag = sender | (0x04 if wait else 0) | (0x08 if abort else 0) | (hi << 4)
    return bytes([flag, len(data) & 0xFF]) + data


def tftp_data(block, payload):
    return struct.pack('>HH', 3, block) + payload


def bmp(width, height, bpp, rows, gap=b'', compression=0, offset=None):
    """A bitmap by hand: headers, `gap` (a colour table or masks), the rows."""
    off = 54 + len(gap) if offset is None else offset
    head = b'BM' + struct.pack('<IIi', off + len(rows), 0, off)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, compression, len(rows), 2835, 2835, 0, 0)
    return head + info + gap + rows


def png(width, height, rgb=(0, 0, 0)):
    import zlib
    raw = b''.join(b'\x00' + bytes(rgb) * width for _ in range(height))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def logo_seeds():
    """Small pictures of every kind the logo readers meet."""
    palette = b''.join(bytes([i, i, i, 0]) for i in range(256))
    masks = struct.pack('<III', 0xF800, 0x07E0, 0x001F)
    return [
        bmp(3, 2, 24, bytes(range(24))),
        bmp(3, -2, 24, bytes(range(24))),
        bmp(3, 1, 16, b'\x1f\x00\xe0\x07\x00\xf8\x00\x00', masks, 3),
        bmp(2, 2, 32, b'\xff\x00\x00\xff' * 4),
        bmp(4, 2, 8, bytes(range(8)), palette),
        bmp(16, 2, 1, b'\xaa\x55\x00\x00' * 2, palette[:8]),
        # run-length 8-bit: a run of 4, end of line, end of picture
        bmp(4, 2, 8, b'\x04\x07\x00\x00\x04\x09\x00\x01', palette, 1),
        png(3, 2, (10, 20, 30)),
    ]


def main():
    # Discovery replies as the simulator sends them, and variants.
    for reply in [b'ip=127.0.0.2;model=QT-4K750;serial=QT750K1000123002;mac=02:53:49:00:00:02;version=1.0.4;power=0',
                  b'ip=127.0.0.2;model=RW640N;mac=AA;PWR:xx1',
                  b'ip=127.0.0.2;model=../x;mac=a,b\r\n;version=1',
                  b'ip=127.000.0.2;mac=m', b'ip=2130706434;mac=m']:
        put('discovery_reply', reply)

    # Reply streams: cap byte, then the bytes, 0xFF where a read ends.
    for stream in [b'\x3fOP STATUS = 0\r\n', b'\x20OP A = 1\r\xff\nOP B = 2\r\n',
                   b'\x10nack BRIGHTNESS = 50\r\nack\r\n', b'\x08' + b'x' * 40 + b'\r\n',
                   b'\x30OP A\x00 = 1\r\n\x00OP B = 2\r\n']:
        put('link_replies', stream)

    for text in catalogues():
        put('catalogue_lines', text)
        put('catalogue_console', text)
        put('catalogue_lookups', text.split(b'\n', 1)[1] if b'\n' in text else text)
    put('catalogue_console', b'"a,b",c\n"say ""hi""",d\n~x,y,z\n"open')
    put('catalogue_lookups', b'Picture,Gamma,gam,0,=?,0,3,Off,,On\nControl,Auto PowerOff,apo,0,=?,0,3,L0,L1,L2,L3\n'
                             b'Property,Model Name,model,ModelA,?,,\nProperty,Leading,,&,,,\n')

    put('projector_list', shipped('Projectors.csv'))
    put('projector_list', b'Group, Select, IP, Name, Col, Row, Port, Model\r\nHall,1,,,2,1\r\n'
                          b' ,1,192.168.0.21,Left,0,0,7000,QT-4K750\r\n ,1,192.168.0.22,Right,1,0,0,\r\n')

    project = (b'<?xml version = "1.0" encoding = "UTF-8"?>\n<Beamdesk version="1.0" date="2024-01-01  10:00:00">\n'
               b'    <Adjust ip="10.0.0.1">\n        <Picture>\n            <Brightness>50</Brightness>\n'
               b'        </Picture>\n    </Adjust>\n    <CustomWarp ip="10.0.0.1">\n        <Slot>1</Slot>\n'
               b'    </CustomWarp>\n    <Masking ip="10.0.0.1">\n        <CurrSlot>1</CurrSlot>\n    </Masking>\n'
               b'</Beamdesk>\n')
    put('project_file', project)
    put('project_file', b'<?xml version="1.0"?>\n<Beamdesk>\n    <Adjust ip="1">\n</Beamdesk>\n')

    # Schedules beside other data: ids over the file, a group switched off, a
    # last run, an empty day list, a hand-edited task.
    put('schedule_store', project.replace(
        b'</Beamdesk>\n',
        b'    <Group GroupName="Hall A">\n        <Schedule Id="1">\n            <Enable>1</Enable>\n'
        b'            <Task>0</Task>\n            <Freq>1</Freq>\n            <Content></Content>\n'
        b'            <StartDateTime>2024/05/01 00:30:00</StartDateTime>\n        </Schedule>\n'
        b'        <Schedule Id="3">\n            <Enable>0</Enable>\n            <Task>1</Task>\n'
        b'            <Freq>2</Freq>\n            <Content>7;3</Content>\n'
        b'            <StartDateTime>2024/05/01 12:00:00</StartDateTime>\n'
        b'            <LastRunTime>2024/05/05 12:00:04</LastRunTime>\n        </Schedule>\n    </Group>\n'
        b'    <Group GroupName="Lobby" Enable="0">\n        <Schedule Id="2">\n            <Enable>true</Enable>\n'
        b'            <Freq>3</Freq>\n            <Content>1;16;31</Content>\n'
        b'            <StartDateTime>2024/5/1 7:00</StartDateTime>\n        </Schedule>\n    </Group>\n'
        b'</Beamdesk>\n'))
    put('schedule_store', b'<?xml version="1.0" encoding="ISO-8859-1"?>\n<Beamdesk><Group GroupName="Salle \xe9t\xe9">'
                          b'<Schedule Id="2147483647"><Enable>1</Enable></Schedule></Group>'
                          b'<Group GroupName="Fuzz hall"><Schedule Id="-4"/></Group></Beamdesk>\n')
    put('schedule_store', b'<Beamdesk><Group><Group GroupName="Fuzz hall"/><Schedule Id="x"/></Group></Beamdesk>')

    for name in ['Picture', 'Noise Reduction', '3D', 'A/B', 'a_x0041_b', '_x1234+', 'Größe', '亮度',
                 'Luminance cd/m²', 'smile😀', 'Яркость', 'السطوع']:
        put('element_name', name.encode('utf-8'))
    put('element_name', b'\xfe' + 'Ǆ\ud800x'.encode('utf-16-le', 'surrogatepass'))

    put('json_file', b'{"version":"1","points":{"values":[1,2.5,-3e2]},"on":true,"name":"x"}')
    put('json_file', b'[1,2,3]')
    put('json_file', b'{"a":{"b":{"c":[{"d":null}]}}}')

    for code in [b'0000', b'0611', b'06F4', b'07f2', b'0174', b'3A01', b'ZZ11', b'14XY', b'140199', b'1']:
        put('error_code', code)

    put('config_ini', shipped('Config.ini'))
    put('config_ini', b'[Default]\nTcpPort=0\nStatusPoll=-5\nLocalIP=127.0.0.1\n[%General]\nx="a\\"b"\n')

    # TFTP scripts: a good three-block file, an error packet, a duplicate.
    good = (tftp_step(tftp_data(1, b'A' * 512)) + tftp_step(tftp_data(2, b'B' * 512), wait=True)
            + tftp_step(tftp_data(3, b'end'), wait=True))
    put('tftp_client', good)
    put('tftp_client', tftp_step(struct.pack('>HH', 5, 1) + b'File not found\x00'))
    put('tftp_client', tftp_step(tftp_data(1, b'A' * 512)) + tftp_step(tftp_data(1, b'A' * 512), wait=True)
        + tftp_step(tftp_data(2, b'z'), wait=True))
    put('tftp_client', tftp_step(tftp_data(1, b'x'), sender=2) + tftp_step(tftp_data(1, b'y'), sender=1)
        + tftp_step(tftp_data(1, b'ok')))
    for seed in logo_seeds():
        put('bmp_reader', seed)
        put('logo_files', seed)

    backup = (b'{\n    "Basic": {\n        "comboboxAspectRatio_Info": "1 [16:9]",\n        "toolbuttonPowerOn": ""\n    },\n'
              b'    "IP": "10.0.0.1",\n    "Installation": {\n        "comboboxDHCP": "1 [On]",\n'
              b'        "comboboxNetworkMode": "1 [HDBaseT]",\n        "lineeditIpAddress": "10.0.0.9"\n    },\n'
              b'    "Picture": {\n        "sliderBrightness": "7\\r\\nop network.dhcp = 1",\n'
              b'        "spinboxBrightness": "8"\n    },\n    "Tag": "Backup"\n}\n')
    put('backup_restore', backup)
    put('backup_restore', b'{"Tag":"backup","Basic":{"comboboxAutoSource_Info":"0"}}')
    put('backup_restore', b'{"Tag":"Backup","Picture":{"spinboxBrightness":"[a] 5 [b]","textModelName_Info":"x"}}')

    put('warp_panel_replies', b'OP CUSTOM_WARP = 1\r\nOP custom_warp = NA\nack 10.20.30.40.geo.CustomWarp = 2\n'
                              b'nack BRIGHTNESS = 50\nUnknown Command\nOP HSG.RESET\n')

    # Camera pictures: datagrams cut at 0xFF, the first byte of each its
    # sender (even: the camera). A small picture in two parts, a foreign
    # datagram, a lost first part, a wrong count.
    jpeg = b'\xd8' * 40 + b'\xd9'
    put('camera_datagrams', b'\x00' + jpeg[:20] + b'\xff\x00' + jpeg[20:] + b'size=41')
    put('camera_datagrams', b'\x01junk size=4\xff\x00' + jpeg + b'size=41 \r\n')
    put('camera_datagrams', b'\x00' + jpeg[20:] + b'size=41\xff\x02' + jpeg + b'size=40')
    put('camera_datagrams', b'\x00size=1234' + jpeg + b'size=9999999999999999999')

    for answer in [b'Connect\r\n', b'connect', b'wbrgb=60,200,5', b'wbrgb=60,200', b'OP brightness = 50 = x',
                   b'region=100,100,300,100,300,250,100,250', b'Conn\x00ect', b'=', b'points=' + b'1,' * 26 + b'1']:
        put('camera_answers', answer)

    # Analysis replies: the first byte cuts the reply and picks the projector
    # count (its value modulo 5).
    for reply in [b'\x0aregion=100,100,300,100,300,250,100,250\r\n', b'\x02region=1,2,3\n',
                  b'\x07sum=1000000,1000000,1000000,1200000,1000000,1000000\r\n',
                  b'\x03sum=1,1,1,1,1,1,1,1,1\n', b'\x02sum=2560000,0,0,0,0,0\n', b'\x00sum=\n',
                  b'\x02points=' + b','.join(b'%d,%d,100' % (100 * (c + 1), 50 + 80 * r)
                                           for r in range(3) for c in range(3)) + b'\n',
                  b'\x01points=' + b'1,' * 27 + b'\n', b'\x04wbrgb=1,2,3\n', b'\x05no key\n',
                  b'\x06region=1e300,nan,inf,-0,1,1,1,1\n']:
        put('colour_replies', reply)

    # Stored calibration results: blending widths and colour values.
    for stored in [b'0,384,0,240', b'0,384,0,240\r\n', b'0,,0,240', b'0,-1,0,0', b'a,b,c,d',
                   b'50,50,50,0,10,-52,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,1,1', b' 1 , 2 ,3,4']:
        put('calibration_results', stored)

    grids = (b'configureMosaic.exe set rows=1 cols=2 width=1,920 height=1,200 rate=60 out=0,0 out=0,1 '
             b'nextgrid rows=1 cols=1 width=1,920 height=1,200 rate=60 out=0,2 ')
    positions = b'grid position x="0" y="0" /> grid position x="3840" y="0" />'
    put('display_listing', grids + b'\x00' + positions)
    put('display_listing', b'ERROR: no grid\x00')
    put('display_listing', b'1920x1200+0+0 1920x1200+1920+0')
    put('display_listing', b'nextgrid nextgrid rows=-3 cols=x a b c d e f g\x00position/>')
    put('display_listing', shipped('Projectors.csv'))
    put('display_listing', b'Group, Select, IP\nWall,1,,,2,1\n ,1,10.0.0.11,L,0,0,7000,\n ,1,10.0.0.12,R,1,0,7000,')

    # Blend gain files: the empty one, headers of the four panels, a bad class.
    def dbf_header(width, rows, cls=None):
        head = bytearray(b'0' * 32)
        head[0:4] = b'DBF0'
        head[4:5] = cls or (b'0' if width == 3840 else b'1')
        head[5:9] = b'%04x' % (width % 65536)
        head[9:13] = b'%04x' % (rows % 65536)
        head[30:32] = b'%02x' % (sum(head[:30]) % 256)
        return bytes(head)
    put('blend_file', dbf_header(0, 0) + b'0000')
    for width, rows in [(1920, 1080), (1920, 1200), (3840, 2160), (3840, 2400)]:
        put('blend_file', dbf_header(width, rows) + bytes(64) + b'0000')
    put('blend_file', dbf_header(1920, 1080, b'0') + b'0000')

    # User Mappings records: one written by the program, odd shapes, damage.
    put('user_mapping', b'{\n    "Application": "Corvane Beamdesk",\n    "User Mappings": [\n        {\n'
        b'            "Blend Bias": {\n                "Transfer": {\n                    "Data": "YmlhcyBwaWN0dXJl",\n'
        b'                    "Format": "png",\n                    "Name": "$DbD_BIAS.png"\n                },\n'
        b'                "UI Drawing": ""\n            },\n            "IP": "10.0.0.7"\n        }\n    ]\n}\n')
    put('user_mapping', b'{"User Mappings": [{"IP": "10.0.0.7"}, {"IP": "10.0.0.7", "Blend Gain": ""}, 5, {"IP": 7}]}')
    put('user_mapping', b'{"User Mappings": "none", "Extra": [1, 2]}')
    put('user_mapping', b'{"User Mappings": [{"IP": "10.0.0.7", "Blend Gain": {"TransferDH": {"Data": "!!"}}}]')
    put('user_mapping', b'[{"IP": "10.0.0.7"}]')

    # Masking projects: a small file as the program writes it, a Bezier edge,
    # a picture, refusals (another panel, colour 12, a picture larger than
    # the panel), points off the panel, odd shapes.
    png_1x1 = base64.b64encode(
        b'\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x00\x00\x00\x00:~\x9bU'
        b'\x00\x00\x00\nIDATx\x9cc\xf8\x0f\x00\x01\x01\x01\x00\x1b\xb6\xee\x9a\x00\x00\x00\x00IEND\xaeB`\x82')
    def edge(kind='Linear', color=0, controls=b'[]'):
        return (b'{"Color Index": %d, "Locked": false, "Points": {"controls": %s, "end": {"x": 0, "y": 1199}, '
                b'"start": {"x": 0, "y": 0}}, "Type": "%s"}' % (color, controls, kind.encode()))
    def project(width=1920, height=1200, left=None, pixmaps=b'[]'):
        return (b'{"Bitmap Mask": {"Pixmaps": %s, "Settings": {"Locked": false}}, "Line Mask": {"Lines": '
                b'{"Bottom": %s, "Left": %s, "Right": %s, "Top": %s}, "Settings": {}}, '
                b'"Resolution": {"height": %d, "width": %d}}'
                % (pixmaps, edge(), left or edge(), edge(), edge(), height, width))
    put('masking_project', project())
    put('masking_project', project(left=edge('Bezier', 3, b'[{"x": 40, "y": 600, "c1": {"x": 30, "y": 500}, '
                                                         b'"c2": {"x": 50, "y": 700}}]')))
    put('masking_project', project(pixmaps=b'[{"Position": {"x": 10, "y": 20}, "Size": {"width": 1, "height": 1}, '
                                           b'"Format": "PNG", "Data": "' + png_1x1 + b'"}]'))
    put('masking_project', project(3840, 2160))
    put('masking_project', project(left=edge('Nature', 12)))
    put('masking_project', project(left=edge('Spline', 1, b'[{"x": -5, "y": 99999}, {"x": 1.5}]')))
    put('masking_project', b'{"Resolution": 0, "Line Mask": [], "Bitmap Mask": {"Pixmaps": [1, {"Data": "!!"}]}}')
    put('masking_project', b'{}\x00rubbish')
    custom_warp_seeds()

    # Package lists of the update server, and the plug-in reference files.
    put('update_list', b'{"Packages": [{"Name": "Setup_3.2.0.zip", "Version": {"major": 3, "minor": 2, "patch": 0,'
                       b' "build": 1}, "URL": "https://updates.example/Setup_3.2.0.zip", "size": 10,'
                       b' "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}],'
                       b' "files": [{"name": "QT-4K750.csv", "lastUpdated": "2024-03-01T12:00:00Z",'
                       b' "url": "https://updates.example/QT-4K750.csv", "size": 3},'
                       b' {"name": "../Config.ini", "lastUpdated": "2024-03-01T12:00:00", "url": "http://x/y"},'
                       b' {"name": "$update$a.csv", "url": "https://x/a"}, 7, {"size": 1.5, "sha256": "zz"}]}')
    put('update_list', b'{"Packages": [{"Name": "Setup.ZIP", "Version": {"major": "3"}, "URL": 5}], "files": {}}')
    put('update_list', b'<html><body>302 Found</body></html>')
    put('update_list', shipped('pluginPJ', 'modelref.json'))
    put('update_list', shipped('pluginPJ', 'photoref.json'))
    put('update_list', b'{"models": [{}, {"b.csv": ["", 3, "B"], "a.csv": ["A"]}], "photos": [{"p.png": "x"}]}\x00tail')

    # Setup archives of a program update: a good one, and ones that climb
    # out, start at the root, hold a link or a folder entry.
    setup = b'#!/bin/sh\necho ran\n'
    put('update_archive', zip_bytes([('Setup.exe', setup, 0o100755), ('docs/readme.txt', b'notes', 0o100644)]))
    put('update_archive', zip_bytes([('../evil.exe', setup, 0o100755), ('Setup.exe', setup, 0o100755)]))
    put('update_archive', zip_bytes([('/tmp/evil.exe', setup, 0o100755)]))
    put('update_archive', zip_bytes([('Setup.sh', b'/bin/sh', 0o120777), ('Setup.exe', setup, 0o100755)]))
    put('update_archive', zip_bytes([('a\\..\\..\\b.exe', setup, 0o100644), ('dir/', b'', 0o040755)]))
    put('update_archive', zip_bytes([]))
    return 0


def edit(op, offset, data=b'', length=None):
    """One step of the custom warp harnesses' edit scripts: overwrite (0),
    insert (1), remove (2) or a line break (3) at an offset."""
    head = bytes([op]) + offset.to_bytes(3, 'big')
    if op in (0, 1):
        return head + bytes([len(data)]) + data
    if op == 2:
        return head + bytes([length or 1])
    return head


def custom_warp_seeds():
    # The files the program writes, unchanged (the first byte picks one),
    # and a few edits of them that the readers must refuse.
    for kind in range(5):
        put('warp_text', bytes([kind]))
    # In the type-3 and type-4 texts: the header line, 78 table lines, the
    # check value line, then the grid code and bitmap line and the node lines.
    dct_line = 34 + 78 * 1026 + 6
    put('warp_text', bytes([3]) + edit(0, dct_line + 278 + 530 * 16 + 16 * 16, b'0000c07f'))
    put('warp_text', bytes([4]) + edit(0, dct_line, b'05'))
    put('warp_text', bytes([0]) + edit(1, 14, b'\r'))
    put('warp_text', bytes([0]) + edit(0, 36, b'00fa'))
    put('warp_text', b'CWF10270066000000000000000000006\r\n0123\r\n')
    for kind in range(3):
        put('surface_mesh_xml', bytes([kind]))
    put('surface_mesh_xml', b'<a>' * 300)
    put('surface_mesh_xml', b'<SurfaceMesh version="2.0" ip="10.0.0.1" slot="1" dct_type="1">'
                            b'<Grids rows="9" columns="9"/><DCT_Head>CWF1&#13;0</DCT_Head></SurfaceMesh>')
    for kind in range(4):
        put('mesh_files', bytes([kind]))
    put('mesh_files', b'<SurfaceMesh version="1.0" ip="10.0.0.1" slot="1"><Grids rows="10000000" columns="10"/>'
                      b'</SurfaceMesh>')
    put('mesh_files', b'<SurfaceMesh version="2.0" ip="10.0.0.1" slot="1" dct_type="3">'
                      b'<Grids rows="10000000" columns="10000000"/></SurfaceMesh>')
    put('custom_warp_project', bytes([0]))
    put('custom_warp_project', b'<Beamdesk/>')
    put('custom_warp_project', b'<Beamdesk><CustomWarp ip="10.0.0.1"><CurrSlot slot="1"/></CustomWarp>'
                               b'<SurfaceMesh version="2.0" ip="10.0.0.1" slot="1" dct_type="4"/></Beamdesk>')


if __name__ == '__main__':
    sys.exit(main())
