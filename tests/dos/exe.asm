; EXE.EXE: a DOS .EXE with an MZ header that creates EXE.TXT in the
; current directory holding "MZ" and its command tail.
HEADER_BYTES equ 32
  section header start=0
  db 'MZ'
  dw (HEADER_BYTES + image_bytes) % 512   ; bytes in the last page
  dw (HEADER_BYTES + image_bytes + 511) / 512  ; pages
  dw 0                   ; relocations
  dw HEADER_BYTES / 16   ; header paragraphs
  dw 10h, 0FFFFh         ; memory wanted beyond the image
  dw 0, 100h             ; SS:SP, relative to the image
  dw 0                   ; checksum
  dw 0, 0                ; CS:IP, relative to the image
  dw 1Ch, 0              ; relocation table, overlay
  times HEADER_BYTES - ($ - $$) db 0
  section image follows=header vstart=0
  push cs
  pop ds
  mov dx, name
  mov ah, 3Ch
  xor cx, cx
  int 21h
  jc done
  mov bx, ax
  mov ah, 40h
  mov cx, 2
  mov dx, marker
  int 21h
  push es                ; the tail is in the program segment prefix
  pop ds
  mov ah, 40h
  xor ch, ch
  mov cl, [80h]
  mov dx, 81h
  int 21h
  mov ah, 3Eh
  int 21h
done:
  mov ax, 4C00h
  int 21h
name db 'EXE.TXT', 0
marker db 'MZ'
image_bytes equ $ - $$
